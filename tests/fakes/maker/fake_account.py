"""The account server of the fake maker services: a small model behind the eight account paths, answered on
any host when no scripted rule matched first.

The model holds a demo account (user name "demo", password "pellix2024", phone 13812345678 with region 86,
e-mail demo@example.com) with one bound "morrin" device, the accounts registered since, and per-session
verification codes. A session is the cookie KVSESSION, set by the pre-registration and by the code request.

    login.kv              by user name, phone number or e-mail; "password" is the MD5 digest (upper-case hex)
    preregister.kv        checks the form and keeps it in the session
    getcode.kv            ties a six-digit code to session, channel and purpose; the code is printed and listed
                          at GET /_fake/account/codes
    confirmregister.kv    "verify_type" EMAIL and the e-mail given at preregister.kv, with the code of that
                          registration, whichever channel it went to: creates the account
    forgetpassword.kv     with the session's FORGET_PASSWORD code: sets the new password
    bindingdevice.kv, getbindingdevice.kv, unbindingdevice.kv (the last needs the log-in digest)

Failures answer the server's result codes (0602 no such account, 0606 wrong password, 0592 user name taken,
0201 wrong code, 0202 no code, 0623 empty serial, ...).
"""
import hashlib
import json
import secrets
import sys
import threading
import urllib.parse

PREFIX = "/kvsystem/"
COOKIE = "KVSESSION"


def digest(password):
    return hashlib.md5(password.strip().encode("utf-8")).hexdigest().upper()


class AccountModel:
    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        with self.lock:
            self.accounts = []
            self.sessions = {}
            # Registrations waiting for their confirmation, by lower-case e-mail.
            self.pending = {}
            self.codes = []
            self.next_id = 1000
            self.add_account("demo", "Demo User", "13812345678", "86", "demo@example.com", "pellix2024",
                             devices=[{"device_type": "morrin", "devicesn": "MR2100457", "deviceid": "7"}])

    def add_account(self, username, realname, phone, region, mail, password, devices=None):
        account = {"username": username, "realname": realname, "phone_number": phone, "region_code": region,
                   "e_mail": mail, "password": password, "user_secret": secrets.token_hex(16),
                   "device_info": list(devices or []), "device_info_TPMS": []}
        self.accounts.append(account)
        return account

    def find(self, key, value):
        for account in self.accounts:
            if value and account[key].lower() == value.lower():
                return account
        return None

    def by_secret(self, secret):
        return next((a for a in self.accounts if secret and a["user_secret"] == secret), None)

    # The request side ---------------------------------------------------------------------------------------

    def answer(self, method, url, headers, body):
        path = urllib.parse.urlsplit(url).path
        if method != "POST" or not path.startswith(PREFIX):
            return None
        handler = HANDLERS.get(path[len(PREFIX):])
        if handler is None:
            return None
        try:
            request = json.loads(body.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            request = None
        with self.lock:
            sid = self.session_id(headers)
            new_cookie = None
            if not isinstance(request, dict):
                reply = {"return_code": "0601"}
            else:
                if handler in (AccountModel.preregister, AccountModel.getcode) and sid is None:
                    sid = new_cookie = secrets.token_hex(12)
                    self.sessions[sid] = {"codes": {}}
                reply = handler(self, request, self.sessions.get(sid))
        answer = {"status": 200, "headers": {"Content-Type": "application/json;charset=UTF-8"},
                  "body": json.dumps(reply, ensure_ascii=False)}
        if new_cookie:
            answer["headers"]["Set-Cookie"] = "%s=%s; Path=/" % (COOKIE, new_cookie)
        return answer

    def session_id(self, headers):
        for part in (headers.get("Cookie") or "").split(";"):
            name, _, value = part.strip().partition("=")
            if name == COOKIE and value in self.sessions:
                return value
        return None

    def listed(self, account):
        return {"device_info": account["device_info"], "device_info_TPMS": account["device_info_TPMS"]}

    def login(self, request, session):
        name = str(request.get("account", "")).strip()
        account = self.find("username", name) or self.find("phone_number", name) or self.find("e_mail", name)
        if account is None:
            return {"return_code": "0602"}
        if str(request.get("password", "")).upper() != digest(account["password"]):
            return {"return_code": "0606"}
        info = {k: account[k] for k in ("username", "realname", "phone_number", "region_code", "e_mail",
                                        "user_secret")}
        return {"return_code": "0", "return_message": dict(self.listed(account), account_info=info)}

    def preregister(self, request, session):
        text = {k: str(request.get(k, "")).strip() for k in ("username", "realname", "phone_number",
                                                             "region_code", "e_mail", "password",
                                                             "confirm_password")}
        if not 4 <= len(text["username"]) <= 12:
            return {"return_code": "0581"}
        if self.find("username", text["username"]):
            return {"return_code": "0592"}
        if text["phone_number"] and self.find("phone_number", text["phone_number"]):
            return {"return_code": "0593"}
        if "@" not in text["e_mail"]:
            return {"return_code": "0585"}
        if self.find("e_mail", text["e_mail"]):
            return {"return_code": "0594"}
        if len(text["password"]) < 8:
            return {"return_code": "0586"}
        if text["password"] != text["confirm_password"]:
            return {"return_code": "0587"}
        session["pending"] = text
        self.pending[text["e_mail"].lower()] = dict(text, code=None)
        return {"return_code": "0"}

    @staticmethod
    def target_of(request):
        channel = request.get("verify_type")
        if channel == "PHONE":
            return channel, (str(request.get("region_code", "")), str(request.get("phone_number", "")))
        if channel == "EMAIL":
            return channel, str(request.get("e_mail", "")).lower()
        return None, None

    def getcode(self, request, session):
        purpose = request.get("application_type")
        if purpose not in ("REGISTER_ACCOUNT", "FORGET_PASSWORD"):
            return {"return_code": "0501"}
        channel, target = self.target_of(request)
        if channel is None:
            return {"return_code": "0502"}
        if channel == "PHONE" and not (target[0] and target[1]):
            return {"return_code": "0583" if not target[0] else "0584"}
        if channel == "EMAIL" and not target:
            return {"return_code": "0585"}
        account = None
        if purpose == "REGISTER_ACCOUNT":
            pending = session.get("pending")
            if pending is None:
                return {"return_code": "0601"}
            mine = ((pending["region_code"], pending["phone_number"]) if channel == "PHONE"
                    else pending["e_mail"].lower())
            if target != mine:
                return {"return_code": "0584" if channel == "PHONE" else "0585"}
        else:
            if channel == "PHONE":
                account = next((a for a in self.accounts if (a["region_code"], a["phone_number"]) == target), None)
            else:
                account = self.find("e_mail", target)
            if account is None:
                return {"return_code": "0602"}
        code = "%06d" % secrets.randbelow(1000000)
        session["codes"][purpose] = {"code": code, "channel": channel, "target": target, "account": account}
        if purpose == "REGISTER_ACCOUNT":
            self.pending[session["pending"]["e_mail"].lower()]["code"] = code
        shown = "+%s %s" % target if channel == "PHONE" else target
        self.codes.append({"purpose": purpose, "channel": channel, "target": shown, "code": code})
        print("fake account server: %s code %s sent by %s to %s" % (purpose, code, channel, shown), flush=True)
        return {"return_code": "0"}

    def take_code(self, session, purpose, request):
        sent = (session or {}).get("codes", {}).get(purpose)
        if sent is None:
            return "0202", None
        if str(request.get("verify_code", "")).strip() != sent["code"]:
            return "0201", None
        return None, sent

    def confirmregister(self, request, session):
        # The registration is found by its e-mail alone; its code may have gone to the phone.
        if request.get("verify_type") != "EMAIL":
            return {"return_code": "0502"}
        pending = self.pending.get(str(request.get("e_mail", "")).strip().lower())
        if pending is None:
            return {"return_code": "0585"}
        if pending["code"] is None:
            return {"return_code": "0202"}
        if str(request.get("verify_code", "")).strip() != pending["code"]:
            return {"return_code": "0201"}
        del self.pending[pending["e_mail"].lower()]
        if self.find("username", pending["username"]):
            return {"return_code": "0592"}
        self.add_account(pending["username"], pending["realname"], pending["phone_number"],
                         pending["region_code"], pending["e_mail"], pending["password"])
        return {"return_code": "0"}

    def forgetpassword(self, request, session):
        failure, sent = self.take_code(session, "FORGET_PASSWORD", request)
        if failure:
            return {"return_code": failure}
        new = str(request.get("new_password", "")).strip()
        if len(new) < 8:
            return {"return_code": "0599"}
        if new != str(request.get("confirm_password", "")).strip():
            return {"return_code": "0587"}
        sent["account"]["password"] = new
        del session["codes"]["FORGET_PASSWORD"]
        return {"return_code": "0"}

    def bindingdevice(self, request, session):
        account = self.by_secret(request.get("user_secret"))
        if account is None:
            return {"return_code": "0203"}
        if request.get("device_type") != "TPMS":
            return {"return_code": "0595"}
        serial = str(request.get("devicesn") or "").strip()
        if not serial:
            return {"return_code": "0623"}
        for other in self.accounts:
            if any(t["devid"] == serial for t in other["device_info_TPMS"]):
                return {"return_code": "0" if other is account else "0597"}
        self.next_id += 1
        account["device_info_TPMS"].append({"sn": str(self.next_id), "devid": serial})
        return {"return_code": "0"}

    def getbindingdevice(self, request, session):
        account = self.by_secret(request.get("user_secret"))
        if account is None:
            return {"return_code": "0203"}
        return {"return_code": "0", "return_message": self.listed(account)}

    def unbindingdevice(self, request, session):
        account = self.by_secret(request.get("user_secret"))
        if account is None:
            return {"return_code": "0203"}
        if str(request.get("password", "")).upper() != digest(account["password"]):
            return {"return_code": "0606"}
        kind, serial, ident = (str(request.get(k) or "") for k in ("device_type", "devicesn", "deviceid"))
        if kind == "TPMS":
            rows = account["device_info_TPMS"]
            match = [t for t in rows if t["devid"] == serial and t["sn"] == ident]
        else:
            rows = account["device_info"]
            match = [d for d in rows if d["device_type"].upper() == kind.upper() and d["devicesn"] == serial
                     and d["deviceid"] == ident]
        if not match:
            return {"return_code": "0598"}
        rows.remove(match[0])
        return {"return_code": "0"}

    def control(self, path):
        """Answers GET /_fake/account/codes: every code "sent", oldest first."""
        if path == "/_fake/account/codes":
            with self.lock:
                return json.dumps(self.codes).encode()
        return None


HANDLERS = {
    "account/login.kv": AccountModel.login,
    "account/preregister.kv": AccountModel.preregister,
    "verify/getcode.kv": AccountModel.getcode,
    "account/confirmregister.kv": AccountModel.confirmregister,
    "manage/bindingdevice.kv": AccountModel.bindingdevice,
    "manage/getbindingdevice.kv": AccountModel.getbindingdevice,
    "manage/unbindingdevice.kv": AccountModel.unbindingdevice,
    "manage/forgetpassword.kv": AccountModel.forgetpassword,
}
