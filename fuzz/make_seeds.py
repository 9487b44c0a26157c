#!/usr/bin/env python3
"""Writes the committed seed corpus under fuzz/corpus/<target>/.

The fuzz targets read their choices with FuzzedDataProvider, which takes
integers and booleans from the end of the input and text from its front.
The seeds below are spelled as those choices, in the order the targets
make them, so they stay readable: run this again after changing a target's
order of choices (python3 fuzz/make_seeds.py).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Tail:
    """Choices taken from the end of the input, in the order they are made."""

    def __init__(self):
        self.taken = []  # bytes in the order they are consumed

    def in_range(self, lo, hi, value):
        span, off, chunk = hi - lo, 0, []
        v = value - lo
        while off < 64 and (span >> off) > 0:
            chunk.append(0)
            off += 8
        for i in range(len(chunk)):  # first byte consumed is the most significant
            chunk[i] = (v >> (8 * (len(chunk) - 1 - i))) & 0xFF
        self.taken += chunk

    def boolean(self, value):
        self.taken.append(1 if value else 0)

    def data(self, front=b""):
        return front + bytes(reversed(self.taken))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- fuzz_convert_cell: text first, the UTF-8 flag as the last byte.
for i, text in enumerate(["2.874", "999999", "999999.5", "12abc", "abc", "  7", "-4", "1e5",
                          "12345678901234567890", "\uff11\uff12\uff13", "\u0131.5", "nan", "0x1A", ""]):
    write("fuzz_convert_cell", "utf8-%02d" % i, text.encode("utf-8") + b"\x01")
write("fuzz_convert_cell", "wide-00", b"\x00\x00\x00\x31\x00\x00\x01\x31\x00\x00\x00\x2e" + b"\x00")

# --- fuzz_paste_text: text first, then startRow, startCol, rows, cols from the end.
def paste_seed(text, cols, rows, start_col, start_row):
    t = Tail()
    t.in_range(-1, 24, cols)
    t.in_range(-1, 24, rows)
    t.in_range(-2, 26, start_col)
    t.in_range(-2, 26, start_row)
    return t.data(text)

write("fuzz_paste_text", "block", paste_seed(b"1\t2\t3\r\n4\t5\t6\n7\t8\t9", 9, 20, 0, 0))
write("fuzz_paste_text", "trailing-breaks", paste_seed(b"a\r\rb\r\n\r\n", 3, 3, 1, 1))
write("fuzz_paste_text", "past-the-edge", paste_seed(b"1\t2\t3\t4\n5\n6\n7", 2, 2, 1, 0))
write("fuzz_paste_text", "outside", paste_seed(b"x", 5, 5, 7, 0))

# --- fuzz_models.
TOKENS = ["", "0", "1", "2.874", "3.3", "5", "100", "999999", "999999.5", "1000000", "1e5", "1e308"]
EDITS = ["5", "25", "05", "12345", "1", "15", "16", "0", "00", "5a", "", "-1", "99999"]
SHAPES = [(20, 9, False, True), (20, 9, False, True), (20, 9, True, True),
          (1, 15, False, True), (15, 15, False, False), (1, 15, False, True)]
COMPUTE, CLEAR, B1007, B1008 = 0, 2, 3, 4  # indexes into the fuzzer's button list


def number(t, value):
    t.in_range(0, 3, 2)
    t.in_range(1, 2000000, int(round(value * 1000)))
    t.in_range(0, 6, 3)


def token(t, text):
    t.in_range(0, 3, 0)
    t.in_range(0, 33, TOKENS.index(text))


def grid(t, shape, table, wider_below=False, extra=()):
    """table: rows of values (float) or tokens (str); extra: (col, row, token)."""
    rows, cols = shape[0], shape[1]
    width = max((len(r) for r in table), default=0)
    t.in_range(0, rows, len(table))
    t.in_range(0, cols, width - (1 if wider_below and len(table) > 1 else 0))
    t.boolean(wider_below)
    for r, row in enumerate(table):
        for cell in row:
            (token if isinstance(cell, str) else number)(t, cell)
    t.in_range(0, 6, len(extra))
    for col, row, text in extra:
        t.in_range(0, cols - 1, col)
        t.in_range(0, rows - 1, row)
        token(t, text)


def model_seed(page, tables, edit="5", default_yes=False, answers=(), presses=((COMPUTE, None),)):
    shape = SHAPES[page]
    t = Tail()
    t.in_range(0, 5, page)
    for tb in tables:
        grid(t, shape, **tb)
    t.in_range(0, len(EDITS) - 1, EDITS.index(edit))
    t.boolean(default_yes)
    t.in_range(0, 4, len(answers))
    for a in answers:
        t.boolean(a)
    t.in_range(1, 6, len(presses))
    for button, new_edit in presses:
        t.in_range(0, 4, button)
        t.in_range(0, 15, 1)
        if shape[3]:
            t.in_range(0, 3, 1 if new_edit is None else 0)
            if new_edit is not None:
                t.in_range(0, len(EDITS) - 1, EDITS.index(new_edit))
    return t.data()


def table(rows, cols, base):
    return [[round(base + 3 * i + (1 + 0.2 * i) * k + ((i * 7919 + k * 104729) % 1000) / 1000, 3)
             for k in range(cols)] for i in range(rows)]


gm11 = [[round(2.874 * 1.06 ** k, 3) for k in range(15)]]
verhulst = [[round(1 + 10 / (1 + 9 * math.exp(-0.45 * k)), 3) for k in range(15)]]
gm1n = [[100, 120, 145, 175, 210, 252], [50, 55, 60, 65, 70, 75, 80], [20, 22, 25, 28, 30, 33, 35]]
twice = ((COMPUTE, None), (COMPUTE, None))

write("fuzz_models", "relational-3x3", model_seed(0, [dict(table=[[1, 2, 3], [1, 3, 2], [2, 2, 2]])]))
write("fuzz_models", "relational-20x9", model_seed(0, [dict(table=table(20, 9, 10))], edit="25"))
write("fuzz_models", "relational-hole-yes", model_seed(0, [dict(table=table(3, 4, 1), extra=[(1, 1, "")])],
                                                     answers=[True], presses=twice))
write("fuzz_models", "incidence-3x3", model_seed(1, [dict(table=[[2, 4, 5], [1, 3, 4], [3, 3, 6]])]))
write("fuzz_models", "incidence-20x9-clear", model_seed(1, [dict(table=table(20, 9, 10))],
                                                      presses=((COMPUTE, None), (CLEAR, None), (COMPUTE, "05"))))
write("fuzz_models", "superiority-detailed", model_seed(2, [dict(table=table(3, 4, 8)), dict(table=table(5, 4, 2))],
                                                      presses=((B1008, None),)))
write("fuzz_models", "superiority-9x9", model_seed(2, [dict(table=table(9, 9, 20)), dict(table=table(9, 9, 5))]))
write("fuzz_models", "superiority-unequal-yes", model_seed(2, [dict(table=table(3, 3, 8)), dict(table=table(4, 4, 2))],
                                                         default_yes=True, presses=twice + ((B1007, None),)))
write("fuzz_models", "gm11-15", model_seed(3, [dict(table=gm11)], edit="15"))
write("fuzz_models", "gm11-hole-yes", model_seed(3, [dict(table=[[3, "", 5, 7, 9]])], answers=[True], presses=twice))
write("fuzz_models", "gm11-too-large", model_seed(3, [dict(table=[[1, 2, "999999.5", 4]])]))
write("fuzz_models", "gm1n-three-rows", model_seed(4, [dict(table=gm1n, wider_below=True)]))
write("fuzz_models", "verhulst-15", model_seed(5, [dict(table=verhulst)], edit="15",
                                             presses=((COMPUTE, None), (B1007, None))))
