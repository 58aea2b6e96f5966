#!/usr/bin/env python3
"""Writes the report templates (*.grd) into templates/.

The templates are data files of an installation; this script is their source, so a
change of layout is made here and the files written again:
    python3 tools/make_report_templates.py
Files under templates/<edition>/ replace the common file of that name for that
edition.
"""
import json
import os

# The print font: its characters map back one to one in a PDF (the Noto CJK fonts
# share glyphs between radicals and ideographs, and a PDF of them reads 日 as ⽇).
FONT = "WenQuanYi Micro Hei"
# Nine slip columns: colour, name, 规格, four figures, amount, remark. Each figure
# column holds an amount at the bound in the 8-point item font.
SLIP_COLUMNS = [20, 20, 18, 22, 22, 22, 22, 26, 22]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "templates")


class Template:
    def __init__(self, width, height, margins, columns, rows, family=FONT, size=9):
        self.doc = {
            "page": {"width": width, "height": height, "margins": margins},
            "font": {"family": family, "size": size},
            "columns": columns,
            "rows": rows,
            "ranges": [],
        }

    def add(self, row, column, rows=1, columns=1, **look):
        entry = {"row": row, "column": column}
        if rows != 1:
            entry["rows"] = rows
        if columns != 1:
            entry["columns"] = columns
        entry.update(look)
        self.doc["ranges"].append(entry)

    def title(self, columns, text=None, size=14):
        look = {"merge": True, "align": "center", "size": size, "bold": True}
        if text:
            look["text"] = text
        self.add(1, 1, columns=columns, **look)

    def captions(self, row, first_column, texts):
        for offset, text in enumerate(texts):
            self.add(row, first_column + offset, text=text, align="center")

    def table(self, row, rows, columns, aligns, size=None):
        """A bordered table; aligns gives the alignment of each column's data rows,
        size (when given) their font size, so that amounts at the bound fit."""
        self.add(row, 1, rows=rows, columns=columns, border="grid", align="center")
        if size and rows > 1:
            self.add(row + 1, 1, rows=rows - 1, columns=columns, size=size)
        for column, align in enumerate(aligns, start=1):
            if align != "center" and rows > 1:
                self.add(row + 1, column, rows=rows - 1, align=align)

    def write(self, name):
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        doc = self.doc
        lines = ["{"]
        for key in ("page", "font", "columns", "rows"):
            lines.append('  "%s": %s,' % (key, json.dumps(doc[key], ensure_ascii=False)))
        lines.append('  "ranges": [')
        ranges = [json.dumps(r, ensure_ascii=False) for r in doc["ranges"]]
        lines.append(",\n".join("    " + r for r in ranges))
        lines.append("  ]")
        lines.append("}")
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


def sales_slip(items, height, item_height):
    """Sales (and return) slip: title, customer line, captions, items, total, footer."""
    total = items + 4
    t = Template(210, height, [8, 5, 8, 5], SLIP_COLUMNS,
                 [9, 6, 6] + [item_height] * items + [6, 6, 5, 5])
    t.title(9)
    t.add(2, 1, columns=5, merge=True)
    t.add(2, 6, columns=4, merge=True, align="right")
    t.table(3, items + 1, 9, ["center"] * 5 + ["right"] * 3 + ["left"], size=8)
    t.captions(3, 6, ["总数量", "单价", "金额（元）", "备注"])
    t.add(total, 1, columns=9, border="grid")
    t.add(total, 1, columns=7, merge=True)
    t.add(total, 8, columns=2, merge=True)
    t.add(total + 1, 1, columns=7, merge=True, wrap=True, size=7.5)
    t.add(total + 1, 8, text="开票人：", align="right")
    t.add(total + 2, 7, columns=3, merge=True)
    t.add(total + 3, 1, columns=3, merge=True)
    t.add(total + 3, 4, columns=3, merge=True)
    t.add(total + 3, 7, columns=3, merge=True)
    return t


def purchase(items, height, item_height):
    """Purchase: title, supplier line, captions, items, total, footer."""
    total = items + 4
    t = Template(210, height, [8, 5, 8, 5], [26, 26, 26, 16, 25, 25, 25, 25],
                 [9, 6, 6] + [item_height] * items + [6, 6, 5, 5])
    t.title(8)
    t.add(2, 1, columns=5, merge=True)
    t.add(2, 6, columns=3, merge=True, align="right")
    t.table(3, items + 1, 8, ["center"] * 4 + ["right"] * 3 + ["left"])
    t.captions(3, 4, ["单位", "数量", "单价", "合计金额", "备注"])
    t.add(total, 1, columns=8, border="grid")
    t.add(total, 1, columns=6, merge=True)
    t.add(total, 7, columns=2, merge=True)
    t.add(total + 1, 1, columns=3, merge=True)
    t.add(total + 1, 4, columns=3, merge=True)
    t.add(total + 1, 7, text="经手人：", align="right")
    t.add(total + 2, 5, columns=4, merge=True)
    t.add(total + 3, 1, columns=4, merge=True)
    t.add(total + 3, 5, columns=4, merge=True)
    return t


def growing_list(columns, captions, aligns, size=None):
    """A list on A4 whose row 3 is the pattern the printing windows insert rows above."""
    t = Template(210, 297, [10, 10, 10, 10], columns, [12, 7, 7])
    t.title(len(columns))
    t.table(2, 2, len(columns), aligns, size)
    t.captions(2, 1, captions)
    return t


def statement(captions, columns, text_columns, size):
    """Customer statement: text columns left, then the number columns right."""
    number_columns = len(captions) - text_columns
    aligns = ["left"] * text_columns + ["right"] * number_columns
    remark = captions[-1] == "备注"
    if remark:
        aligns[-1] = "left"
    t = growing_list(columns, captions, aligns, size)
    if remark:  # a remark longer than its column goes on over a second line
        t.add(3, len(columns), wrap=True)
    return t


def sales_slip_1x(rows_above_items, items):
    """Edition 1.x sales slip (订单打印): fixed title and captions."""
    first_item = rows_above_items + 1
    total = first_item + items
    spacer = [3] if rows_above_items == 4 else []
    head = 3 if spacer else 2
    t = Template(210, 99 if items == 6 else 148.5, [8, 5, 8, 5], SLIP_COLUMNS,
                 [9] + spacer + [6, 6] + [6] * items + [6, 6] + ([] if spacer else [6]))
    t.title(9, "销货单")
    t.add(head, 1, columns=4, merge=True)
    t.add(head, 5, columns=3, merge=True)
    t.add(head, 8, columns=2, merge=True)
    t.table(head + 1, items + 1, 9, ["center"] * 5 + ["right"] * 3 + ["left"], size=8)
    t.captions(head + 1, 1, ["货号", "颜色", "尺码", "单件数量", "件数", "总数量", "单价",
                             "金额（元）", "备注"])
    t.add(total, 1, columns=9, border="grid")
    t.add(total, 1, columns=7, merge=True)
    t.add(total, 8, columns=2, merge=True)
    t.add(total + 1, 8, text="开票人：", align="right")
    if not spacer:
        t.add(total + 2, 1, columns=5, merge=True)
    return t


def return_slip_1x():
    t = Template(210, 148.5, [8, 5, 8, 5],
                 [15, 15, 14, 19.5, 19.5, 19.5, 19.5, 19.5, 19.5, 19.5, 13.5],
                 [9, 3, 6, 6] + [6.5] * 10 + [6, 6])
    t.title(11, "退货单")
    t.add(3, 1, columns=5, merge=True)
    t.add(3, 6, columns=4, merge=True)
    t.add(3, 10, columns=2, merge=True)
    t.table(4, 11, 11, ["center"] * 3 + ["right"] * 7 + ["left"], size=7)
    t.captions(4, 1, ["颜色", "品名", "规格", "单件数量", "件数", "总数量", "单价", "折扣",
                      "折后单价", "金额（元）", "备注"])
    t.add(15, 1, columns=11, border="grid")
    t.add(15, 1, columns=9, merge=True)
    t.add(15, 10, columns=2, merge=True)
    t.add(16, 10, text="开票人：", align="right")
    return t


def purchase_1x():
    t = Template(210, 99, [8, 5, 8, 5], [24, 24, 24, 16, 24.5, 24.5, 24.5, 32.5],
                 [9, 3, 6, 6] + [6] * 6 + [6, 6])
    t.title(8, "采购单")
    t.add(3, 1, columns=4, merge=True)
    t.add(3, 5, columns=3, merge=True)
    t.table(4, 7, 8, ["center"] * 4 + ["right"] * 3 + ["left"])
    t.captions(4, 1, ["颜色", "品名", "规格型号", "单位", "数量", "单价", "合计金额", "备注"])
    t.add(11, 1, columns=8, border="grid")
    t.add(11, 1, columns=6, merge=True)
    t.add(11, 7, columns=2, merge=True)
    t.add(12, 6, text="经手人：", align="right")
    return t


def contract():
    """Paper sales contract: parties, goods table, seven clauses, the buyer's block."""
    # The price column holds a price at the amount bound with four decimals.
    rows = [12, 4, 7, 7, 7] + [7] * 6 + [16, 7] + [9] * 7 + [5] * 4 + [7] + [7] * 8
    t = Template(210, 297, [15, 12, 15, 12], [14, 30, 26, 14, 22, 25, 28, 21], rows, FONT, 10)
    t.title(8, "纸张购销合同", 16)
    for row, caption in ((3, "合同编号："), (4, "签订时间：")):
        t.add(row, 1, columns=5, merge=True)
        t.add(row, 6, text=caption, align="right")
        t.add(row, 7, columns=2, merge=True)
    t.table(5, 8, 8, ["center"] * 4 + ["right"] * 3 + ["left"], size=8)
    t.captions(5, 1, ["序号", "名称", "规格型号", "单位", "数量", "单价（元）", "金额（元）",
                      "备注"])
    for item in range(1, 7):
        t.add(5 + item, 1, text=str(item))
    t.add(12, 1, wrap=True, size=7.5, align="left")
    t.add(12, 2, columns=5, merge=True, align="left", size=9)
    t.add(12, 7, columns=2, merge=True, align="left")
    t.add(13, 1, columns=8, merge=True, bold=True, text="合同条款：")
    for row in range(14, 21):
        t.add(row, 1, columns=8, merge=True, wrap=True)
    t.add(25, 1, columns=4, merge=True, bold=True, text="需方")
    t.add(25, 5, columns=4, merge=True, bold=True, text="供方")
    fixed = {28: "法定代表人：", 29: "委托代理人：", 30: "开户银行：", 31: "账    号："}
    seller = ["单位名称：", "单位地址：", "法定代表人：", "委托代理人：", "开户银行：", "账    号：",
              "电    话：", "传    真："]
    for offset, row in enumerate(range(26, 34)):
        t.add(row, 1, columns=4, merge=True, **({"text": fixed[row]} if row in fixed else {}))
        t.add(row, 5, columns=4, merge=True, text=seller[offset])
    return t


def main():
    sales_slip(6, 99, 6).write("三等分销货单.grd")
    sales_slip(12, 148.5, 7).write("二等分销货单.grd")
    purchase(6, 99, 6).write("采购单三等份.grd")
    purchase(12, 148.5, 7).write("采购单二等份.grd")
    statement(["订单编号", "订单日期", "品名", "型号", "规格", "件数", "总数", "单价（元）",
               "总价（元）", "备注"], [20, 22, 17, 17, 16, 21, 21, 21, 21, 14], 5, 7.5).write("对账单.grd")
    debtors = growing_list([50, 35, 75, 30], ["客户名称", "联系电话", "地址", "欠款数额"],
                           ["left", "left", "left", "right"])
    debtors.write("欠款单.grd")
    sales_slip_1x(3, 6).write("订单打印.grd")
    return_slip_1x().write("退单打印.grd")
    purchase_1x().write("采购单.grd")
    contract().write("纸张购销合同.grd")
    # Edition 1.x statements print eight columns: number, date, 货号, 颜色*尺码,
    # pieces, total, price, amount.
    for edition in ("1.4", "1.2"):
        statement(["订单编号", "订单日期", "货号", "颜色*尺码", "件数", "总数", "单价", "金额"],
                  [21, 23, 29, 29, 22, 22, 22, 22], 4, 8).write(os.path.join(edition, "对账单.grd"))
    sales_slip_1x(4, 10).write(os.path.join("1.2", "订单打印.grd"))


if __name__ == "__main__":
    main()
