#!/usr/bin/env python3
"""Each rule of `tstool.py check` catches its fault in the fixtures, and only that rule fires.

    test_form_rules.py TSTOOL.py FIXTURE_DIR
"""
import importlib.util
import os
import sys
import unittest

TSTOOL, FIXTURES = sys.argv[1], sys.argv[2]
spec = importlib.util.spec_from_file_location("tstool", TSTOOL)
tstool = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tstool)

# (fixture, context, source, the rule that must fire; None: the message is sound)
CASES = (
    ("fr.ts", "MainWindow", "文件 %1 未找到", "placeholders"),
    ("fr.ts", "MainWindow", "已安装 %1 个,失败 %2 个", None),
    ("fr.ts", "MainWindow", "<b>注意</b>", "tags"),
    ("fr.ts", "UserInfo", "<b>注意</b>", None),
    ("fr.ts", "MainWindow", "第一行\n第二行", "line_breaks"),
    ("fr.ts", "MainWindow", " 前后空格", "line_breaks"),
    ("fr.ts", "MainWindow", "打开(&O)", "mnemonic"),
    ("fr.ts", "UserInfo", "打开(&O)", None),
    ("fr.ts", "MainWindow", "完成。", "final_punctuation"),
    ("fr.ts", "MainWindow", "完成", "final_punctuation"),
    ("fr.ts", "MainWindow", "车牌号", None),
    ("fr.ts", "MainWindow", "请选择 main.app", "file_names"),
    ("fr.ts", "QObject", "lang", "lang_marker"),
    ("fr.ts", "UpdateInfo", "/vavezoz/update/ver/UpdatelogCn.txt", "release_notes"),
    ("fr.ts", "String", "中国 +86", "region_code"),
    ("fr.ts", "String", "美国 +1", None),
    ("fr.ts", "UpLoad", "固件 (*.aut *.bin)", "filter_patterns"),
    ("fr.ts", "MainWindow", "A-自学习 S-静态学习 O-OBD学习 C-克隆学习", "relearn_legend"),
    ("fr.ts", "MainWindow", "版本:", "french_spaces"),
    ("fr.ts", "UserInfo", "版本:", None),
    ("fr.ts", "UserReg", "确定要删除吗?", "french_spaces"),
    ("fr.ts", "MainWindow", "设置", "no_cjk"),
    ("fr.ts", "SettingDlg", "Chinese(简体中文)", None),
    ("cn.ts", "QObject", "lang", "lang_marker"),
    ("cn.ts", "UpdateInfo", "/vavezoz/update/ver/UpdatelogCn.txt", "release_notes"),
    ("cn.ts", "MainWindow", "设置", None),
)


class FormRules(unittest.TestCase):
    def faults(self, fixture):
        found = {}
        for context, source, _, rule in tstool.check_file(os.path.join(FIXTURES, fixture)):
            found.setdefault((context, source), set()).add(rule)
        return found

    def test_each_fault_is_caught_by_its_rule(self):
        for fixture in sorted({case[0] for case in CASES}):
            found = self.faults(fixture)
            for name, context, source, rule in CASES:
                if name != fixture:
                    continue
                with self.subTest(fixture=fixture, context=context, source=source):
                    self.assertEqual(found.pop((context, source), set()), {rule} if rule else set())
            self.assertEqual(found, {}, "faults of messages the table does not name")

    def test_every_rule_has_a_fault(self):
        shown = {case[3] for case in CASES}
        self.assertEqual(sorted(name for name, _ in tstool.RULES if name not in shown), [])

    def test_fixture_messages_are_all_in_the_table(self):
        for fixture in sorted({case[0] for case in CASES}):
            _, root = tstool.load(os.path.join(FIXTURES, fixture))
            named = {(c, s) for f, c, s, _ in CASES if f == fixture}
            held = {(c, m.findtext("source")) for c, m in tstool.messages(root)}
            self.assertEqual(held, named, fixture)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
