#!/usr/bin/env python3
"""Makes the application fixtures of the update page at build time, from fixed seeds (the same bytes every run):

  --images DIR     application images as the fake firmware host serves them (DIR/enc for encrypted tools)
  --local DIR      the local sources of "mode=1": DIR holds plain images, DIR/enc encrypted ones
  --catalogue FILE rules for fake_maker.py (--script): the application-list replies of the tool-software
                   service for both tool generations and both encryption flags, the image downloads, and the
                   service's boot list
  --boot DIR       the local boot sources of "mode=1": DIR/update.json and the boot images it names (the
                   fake firmware host serves the same images below "boot/" from boot-images beside --images)

An image is random bytes of a few tens of KiB whose four bytes 16 bytes before the end are its version text
(the tool keeps them as the installed version); some are wrapped in Qt's qCompress framing (a 4-byte big-endian
length, then a zlib stream). File names follow region "_" application "_" version "." extension.

Start:
    python3 make_app_fixtures.py --models tool_models.json --firmware-host http://127.0.0.1:8081
                                 [--images DIR] [--local DIR] [--boot DIR] [--catalogue FILE] [--stamp FILE]
"""
import argparse
import json
import os
import random
import struct
import zlib

# Every offered file: (name, plain or encrypted, qCompress framing, notes). A version is four characters, as
# the install record carries them.
SERVICE_NEW = [
    ("CN_sensor_V1.3.app", False, True, "传感器学习更快"),       # the demo tool has sensor V1.2: an upgrade
    ("CN_main_V2.1.app", False, False, "新的主界面"),           # not on the tool: an install
    ("main_V1.0.res", False, True, ""),                       # no region: every region's list
    ("DE_Diag_V1.1.app", False, False, "Diagnose"),           # another region
    ("GL_Diag_V1.2.res", False, False, "EU diagnostics"),     # GL and EU alike
    ("CN_SensorQuandel_V1.5.app", False, False, ""),          # removed for a Ravenor tool
    ("CN_radio_V1.0.app", False, False, ""),                  # no file-name table row
    ("CN_main_V2.2.app", True, True, "加密版本"),               # encrypted tools only
    ("CN_sensor_V1.4.res", True, False, ""),
]
SERVICE_OLD = [
    ("CN_sensor_V1.3.bin", False, True, "传感器学习更快"),
    ("CN_manager_V2.1.bin", False, False, ""),
    ("manager_V1.0.aut", False, True, ""),
    ("DE_Diag_V1.1.bin", False, False, ""),
    ("CN_SensorQuandel_V1.5.bin", False, False, ""),
    ("CN_manager_V2.2.bin", True, True, ""),
    ("CN_Diag_V1.0.aut", True, False, ""),
]
# The local sources: both generations side by side, as the folders hold whatever was copied into them.
LOCAL_PLAIN = [
    "CN_sensor_V1.3.app", "CN_main_V2.1.app", "main_V1.0.res", "DE_Diag_V1.1.app",
    "CN_manager_V2.1.bin", "manager_V1.0.aut", "DE_Diag_V1.1.bin", "CN_Diag_V1.2.BIN",
    "readme.txt",
]
LOCAL_ENCRYPTED = ["CN_main_V2.2.app", "CN_sensor_V1.4.res", "CN_manager_V2.2.bin", "CN_Diag_V1.0.aut"]
COMPRESSED_LOCAL = {"CN_sensor_V1.3.app", "CN_manager_V2.1.bin", "CN_main_V2.2.app"}

# Where a list entry's path starts; the program puts the firmware host in place of this prefix.
ROOT = "./Upload/pellix"


def version_of(name):
    part = name.split("_")[-1]
    return part[: part.rindex(".")] if "." in part else part


def image_bytes(name, compressed):
    rng = random.Random("corvane:" + name)
    size = rng.randrange(20, 61) * 1024 + rng.randrange(0, 1024)
    data = bytearray(rng.getrandbits(8) for _ in range(size))
    version = version_of(name).encode("ascii")[:4].ljust(4, b" ")
    data[size - 16 : size - 12] = version
    data = bytes(data)
    if compressed:
        data = struct.pack(">I", len(data)) + zlib.compress(data)
    return data


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def write_images(folder, entries):
    for name, encrypted, compressed, _ in entries:
        write_file(os.path.join(folder, "enc" if encrypted else "", name), image_bytes(name, compressed))


def write_local(folder):
    for name in LOCAL_PLAIN:
        data = b"not an application\n" if name.endswith(".txt") else image_bytes(name, name in COMPRESSED_LOCAL)
        write_file(os.path.join(folder, name), data)
    for name in LOCAL_ENCRYPTED:
        write_file(os.path.join(folder, "enc", name), image_bytes(name, name in COMPRESSED_LOCAL))


def list_reply(entries, family):
    files = []
    for name, entry_encrypted, compressed, notes in entries:
        files.append({
            "appname": ("/enc/" if entry_encrypted else "/") + name,
            "uplog": notes,
            "size": len(image_bytes(name, compressed)),
            "encrypt": "1" if entry_encrypted else "0",
        })
    # The service names the tool's family and answers both kinds of tool alike: the program keeps the entries
    # whose "encrypt" is its tool's.
    body = {"code": "000000", "type": family, "list": {"root": ROOT, "files": files}}
    return {"status": 200, "headers": {"Content-Type": "application/json"},
            "body": json.dumps(body, ensure_ascii=False)}


# The boot images: one per sibling family, one step above the simulated tool's own version (V2.05, 205).
BOOT_VERSION = 206
BOOT_FAMILIES = ("Quandel", "Ravenor", "Sorvik")


def boot_name(family):
    return "%s_boot_V%d.bin" % (family.lower(), BOOT_VERSION)


def boot_image(family):
    rng = random.Random("corvane:boot:" + family)
    return bytes(rng.getrandbits(8) for _ in range(rng.randrange(8, 17) * 1024 + 300))


def boot_list(models, base):
    return {str(models[family]): {"ver": BOOT_VERSION, "url": base + boot_name(family)} for family in BOOT_FAMILIES}


def boot_served(images):
    """The folder the fake firmware host serves the boot images from (below "boot/"), beside the images."""
    return os.path.join(os.path.dirname(os.path.abspath(images)), "boot-images")


def write_boot(local_folder, images):
    for family in BOOT_FAMILIES:
        if images:
            write_file(os.path.join(boot_served(images), "boot", boot_name(family)), boot_image(family))
        if local_folder:
            write_file(os.path.join(local_folder, boot_name(family)), boot_image(family))


def boot_rule(models, firmware_host):
    body = json.dumps(boot_list(models, firmware_host.rstrip("/") + "/boot/"))
    return {"method": "GET", "regex": r"^http://[^/]+:19320/boot/update\.json$",
            "answer": {"status": 200, "headers": {"Content-Type": "application/json"}, "body": body}}


def catalogue(models, firmware_host, images):
    rules = [boot_rule(models, firmware_host)]
    for bootver, entries in ((200, SERVICE_NEW), (0, SERVICE_OLD)):
        rules.append({
            "method": "POST",
            "regex": r"^http://[^/]+:19320/api/tpms/getlist$",
            "match": {"bootver": bootver},
            "answer": list_reply(entries, models["Ravenor"]),
        })
    rules.append({"method": "GET", "prefix": firmware_host.rstrip("/") + "/", "answer": {"dir": images}})
    # Added last, so matched first: the boot images are not application images.
    rules.append({"method": "GET", "prefix": firmware_host.rstrip("/") + "/boot/",
                  "answer": {"dir": boot_served(images)}})
    return rules


def main():
    parser = argparse.ArgumentParser(description="Application fixtures of the update page")
    parser.add_argument("--models", required=True, help="tool_models.json")
    parser.add_argument("--firmware-host", required=True)
    parser.add_argument("--images")
    parser.add_argument("--local")
    parser.add_argument("--boot")
    parser.add_argument("--catalogue")
    parser.add_argument("--stamp")
    args = parser.parse_args()
    with open(args.models, encoding="utf-8") as f:
        models = json.load(f)
    if args.images:
        write_images(args.images, SERVICE_NEW + SERVICE_OLD)
    if args.local:
        write_local(args.local)
    write_boot(args.boot, args.images)
    if args.boot:
        # The program reads the local list from its working folder, the program folder.
        local = json.dumps(boot_list(models, "./boot/"), indent=1)
        write_file(os.path.join(args.boot, "update.json"), local.encode("utf-8"))
    if args.catalogue:
        rules = catalogue(models, args.firmware_host, os.path.abspath(args.images or "."))
        write_file(args.catalogue, json.dumps(rules, ensure_ascii=False, indent=1).encode("utf-8"))
    if args.stamp:
        write_file(args.stamp, b"")


if __name__ == "__main__":
    main()
