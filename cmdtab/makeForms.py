#!/usr/bin/env python3
"""Writes the dump specifications of the command tables and the DAC-offset
record: dumpL1VamCommandTable.form, dumpL1BolmCommandTable.form and
dumpL1VamDacOffset1.form, next to this script.

The title and single-element lines are written out as they print; the array
blocks and the DAC rows follow fixed rules, so they are built here.  The
.form files are committed; run this script again after changing it.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
HEADER = "# {name}: written by cmdtab/makeForms.py; change the script, not this file."


def segment(macro, n):
    """The 9-character segment of value n of an array block."""
    return "<" + f"{macro}{{{n}}}".ljust(7) + ">"


def arrayBlock(name, macro, count, marker=None):
    """Template lines of one array block: 8 segments a line, the name in
    front of the first, an 8-character prefix in front of the others.
    marker 'second' puts "  (hex) " before the second line, 'after' puts
    " (hex)" after the last segment of a one-line block."""
    lines = []
    for first in range(0, count, 8):
        if first == 0:
            prefix = name.rjust(7) + ":"
        elif first == 8 and marker == "second":
            prefix = "  (hex) "
        else:
            prefix = " " * 8
        lines.append(prefix + "".join(segment(macro, n) for n in range(first, min(first + 8, count))))
    if marker == "after":
        assert len(lines) == 1
        lines[0] += " (hex)"
    return lines


def dictionaryLine(name, expression, fmt):
    return f"<{name}>  <{expression}>  <{fmt}>"


def headerDictionary(rec):
    """Dictionary lines of the two time lines and the echo count."""
    return [
        dictionaryLine("start time               ",
                       f"stringDate1996({rec}.startTime), (unsigned long) {rec}.startMicroseconds", "%s.%6.6lu"),
        dictionaryLine("S/C Clock: xxxxxxxxxx", f"(unsigned long) {rec}.startClock", " S/C Clock: %10.10lu "),
        dictionaryLine("stop time                ",
                       f"stringDate1996({rec}.stopTime), (unsigned long) {rec}.stopMicroseconds", "%s.%6.6lu"),
        dictionaryLine("S/C Clock: yyyyyyyyyy", f"(unsigned long) {rec}.stopClock", " S/C Clock: %10.10lu "),
        dictionaryLine("No. echoes: xxxxx", f"(unsigned int) {rec}.echoCount", " No. echoes: %5u "),
    ]


# Value expressions and formats by kind of value: the element value
# converted to the type its conversion expects, then its companion byte.
VALUE = {
    "u16": ("(long) expandUint16({v})", "%5ld"),
    "hex16": ("(unsigned long) expandUint16({v})", "$%4.4lx"),
    "s16": ("(int) {v}", "%5d"),
}
ARRAY_VALUE = {
    "u8": ("(unsigned int) {v}", " %5u %2.2x"),
    "hex8": ("(unsigned int) {v}", "    %2.2x %2.2x"),
    "u16": ("(long) expandUint16({v})", " %5ld %2.2x"),
    "hex16": ("(unsigned long) expandUint16({v})", "  %4.4lx %2.2x"),
    "s16": ("(int) {v}", " %5d %2.2x"),
    "hex8x": ("(unsigned long) expandUint16({v})", "    %2.2lx %2.2x"),
    "u8x": ("(long) expandUint16({v})", " %5ld %2.2x"),
}
COMPANION = "(unsigned int) {rec}.companion.{field}"


def singleDictionary(rec, segmentText, kind):
    field = segmentText.split(":")[0].strip()
    value, fmt = VALUE[kind]
    return dictionaryLine(segmentText,
                          value.format(v=f"{rec}.{field}") + ", " + COMPANION.format(rec=rec, field=field),
                          f" {field}: {fmt} %2.2x ")


def arrayDictionary(rec, field, macro, kind):
    value, fmt = ARRAY_VALUE[kind]
    return dictionaryLine(f"{macro}{{n}}",
                          value.format(v=f"{rec}.{field}[$n]") + ", "
                          + COMPANION.format(rec=rec, field=field) + "[$n]",
                          fmt)


def form(name, record, argument, dictionary, template):
    for line in template:
        assert len(line) <= 80 and not line.endswith(" "), line
    text = [HEADER.format(name=name), "",
            f"!Procedure: {name}",
            f"!ArgumentList: {record} {argument}",
            "",
            "!BeginInclude",
            f'#include "cmdtab/{record}.h"',
            '#include "store/l1store.h"',
            "!EndInclude",
            "",
            "!BeginDictionary", *dictionary, "!EndDictionary",
            "",
            "!BeginTemplate", *template, "!EndTemplate"]
    (HERE / f"{name}.form").write_text("\n".join(text) + "\n")


def commandTableForm(name, record, head, singles, arrays):
    """singles: segment text -> kind; arrays: (field, macro, count, kind, marker)."""
    rec = "table"
    dictionary = headerDictionary(rec)
    dictionary += [singleDictionary(rec, text, kind) for text, kind in singles.items()]
    dictionary += [arrayDictionary(rec, field, macro, kind) for field, macro, _, kind, _ in arrays]
    template = list(head)
    for field, macro, count, _, marker in arrays:
        template += arrayBlock(field, macro, count, marker)
    form(name, record, rec, dictionary, template)
    return template


VAM_HEAD = [
    "VAM Command Table - <start time               >   <S/C Clock: xxxxxxxxxx>",
    "                    <stop time                >   <S/C Clock: yyyyyyyyyy>",
    "<No. echoes: xxxxx>",
    "                                                              <hyflg: xxxxx xx>",
    "<coinmsk: xxxxx xx> <scycflg: xxxxx xx>  <rnglim: xxxxx xx>  <hetlim: xxxxx xx>",
    " <stbfon: xxxxx xx> <mtarget: xxxxx xx> <audgflg: xxxxx xx>  <hytlim: xxxxx xx>",
    "<leakint: xxxxx xx>  <mscale: xxxxx xx> <audglim: xxxxx xx>  <stmask: xxxxx xx>",
    "<oadjflg: xxxxx xx> <aulkflg: xxxxx xx> <samplim: xxxxx xx> <stimeid: xxxxx xx>",
    "<vrefflg: xxxxx xx>  <ttpflg: xxxxx xx>   <heflg: xxxxx xx> <nbadstp: xxxxx xx>",
    "",
]
VAM_SINGLES = {
    "hyflg: xxxxx xx": "u16",
    "coinmsk: xxxxx xx": "hex16",
    "scycflg: xxxxx xx": "s16",
    "rnglim: xxxxx xx": "u16",
    "hetlim: xxxxx xx": "u16",
    "stbfon: xxxxx xx": "s16",
    "mtarget: xxxxx xx": "u16",
    "audgflg: xxxxx xx": "s16",
    "hytlim: xxxxx xx": "u16",
    "leakint: xxxxx xx": "u16",
    "mscale: xxxxx xx": "u16",
    "audglim: xxxxx xx": "u16",
    "stmask: xxxxx xx": "hex16",
    "oadjflg: xxxxx xx": "s16",
    "aulkflg: xxxxx xx": "u16",
    "samplim: xxxxx xx": "u16",
    "stimeid: xxxxx xx": "u16",
    "vrefflg: xxxxx xx": "s16",
    "ttpflg: xxxxx xx": "s16",
    "heflg: xxxxx xx": "u16",
    "nbadstp: xxxxx xx": "u16",
}
VAM_ARRAYS = [
    ("hkbltim", "u8", 2, None), ("mbounds", "u16", 2, None), ("mnav", "u16", 2, None),
    ("claslim", "u16", 2, None), ("htcmd", "u8", 4, None), ("ecmd", "u8", 2, None),
    ("hiprcmd", "hex16", 36, "second"), ("sdacval", "u8", 26, None), ("sdacsiz", "u8", 26, None),
    ("dacval0", "hex8", 42, "second"), ("dacsiz0", "u8", 42, None), ("dacval1", "hex8", 6, "after"),
    ("dacsiz1", "u8", 6, None), ("hdisc2", "u8", 8, None), ("hdisc0", "u8", 8, None),
    ("mdisc2", "u8", 8, None), ("mdisc0", "u8", 8, None), ("adcen", "u8", 8, None),
    ("gdiscen", "u8", 8, None), ("mdiscen", "u8", 8, None), ("hdiscen", "u8", 8, None),
    ("dirbits", "hex8", 32, "second"), ("calen", "hex8", 64, "second"), ("compen", "hex8", 64, None),
    ("clasmap", "hex8", 32, "second"), ("imthrsh", "u16", 4, None), ("imflag", "u8", 2, None),
    ("im0arr", "u8", 20, None), ("im1arr", "u8", 20, None), ("strplim", "u8", 4, None),
    ("mcntlim", "u16", 4, None), ("anglim", "u16", 2, None), ("cnoc1", "u16", 8, None),
    ("cnoc2", "u16", 8, None), ("eidmap", "u8", 512, None), ("badstrp", "u16", 16, None),
]

BOLM_HEAD = [
    "BOLM Command Table - <start time               >   <S/C Clock: xxxxxxxxxx>",
    "                     <stop time                >   <S/C Clock: yyyyyyyyyy>",
    "<No. echoes: xxxxx>",
    "                                          <iilimb: xxxxx xx>  <iignrf: xxxxx xx>",
    "<phadisc: xxxxx xx>  <hetlim: xxxxx xx>   <laymax: xxxxx xx> <plxdisc: xxxxx xx>",
    "<audgflg: xxxxx xx>  <hytlim: xxxxx xx>   <remmax: xxxxx xx> <plxrig0: xxxxx xx>",
    "<audglim: xxxxx xx>    <rcmd: xxxxx xx> <twotelen: xxxxx xx> <plxrig1: xxxxx xx>",
    "<valcflg: xxxxx xx>  <qctime: xxxxx xx>   <gphaen: xxxxx xx> <cdscoff: xxxxx xx>",
    "<samplim: xxxxx xx> <ledtime: xxxxx xx>   <stbfon: xxxxx xx> <tdscoff: xxxxx xx>",
    "  <heflg: xxxxx xx>  <sfmisc: xxxxx xx>  <ncenbox: xxxxx xx> <ihiprr0: xxxxx xx>",
    "  <hyflg: xxxxx xx>  <camsel: xxxxx xx>    <iilim: xxxxx xx> <ihiprr1: xxxxx xx>",
    "<preoflg: xxxxx xx>  <iilima: xxxxx xx>   <iignct: xxxxx xx> <stimeid: xxxxx xx>",
    "",
]
BOLM_ARRAYS = [
    ("ecmd", "hex8x", 6, "after"), ("htcmd", "u16", 8, None), ("iilims", "u16", 4, None),
    ("lsarr", "s16", 20, None), ("loarr", "s16", 20, None), ("b_xoff", "u8x", 2, None),
    ("rngmsk", "hex16", 2, "after"), ("bparams", "hex8x", 20, "second"), ("bcenbox", "u16", 64, None),
    ("srgbits", "hex16", 2, "after"), ("dacvals", "u8", 52, None), ("dacsize", "u8", 52, None),
    ("hdisc2", "u8", 12, None), ("hdisc1", "u8", 12, None), ("hdisc0", "u8", 12, None),
    ("mdisc2", "u8", 12, None), ("mdisc1", "u8", 12, None), ("mdisc0", "u8", 12, None),
    ("adcen", "u8", 12, None), ("gdiscen", "u8", 12, None), ("mdiscen", "u8", 12, None),
    ("hdiscen", "u8", 12, None), ("cnoc1", "u16", 7, None), ("cnoc2", "u16", 7, None),
    ("eidmap", "u8", 256, None),
]
BOLM_MACROS = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "ll", "mm",
               "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w"]


def singleSegments(head):
    """Texts of the single-element segments of the title lines, in template order."""
    texts = []
    for line in head[3:]:
        texts += [part.split(">")[0] for part in line.split("<")[1:]]
    return texts


def vamForm():
    # Blocks are named a0 to z0, then a1 to j1.
    arrays = [(field, chr(ord("a") + k % 26) + str(k // 26), count, kind, marker)
              for k, (field, kind, count, marker) in enumerate(VAM_ARRAYS)]
    assert sorted(singleSegments(VAM_HEAD)) == sorted(VAM_SINGLES)
    template = commandTableForm("dumpL1VamCommandTable", "L1VamCommandTable", VAM_HEAD, VAM_SINGLES, arrays)
    assert len(template) == 154


def bolmForm():
    arrays = [(field, macro, count, kind, marker)
              for macro, (field, kind, count, marker) in zip(BOLM_MACROS, BOLM_ARRAYS, strict=True)]
    singles = {text: "u16" for text in singleSegments(BOLM_HEAD)}
    assert len(singles) == 34
    template = commandTableForm("dumpL1BolmCommandTable", "L1BolmCommandTable", BOLM_HEAD, singles, arrays)
    assert len(template) == 104


# DAC-offset rows: segment stem, array, first companion of the array.
DAC_COLUMNS = [("1a", "fineM1a", 0), ("2a", "fineM2a", 128), ("1b", "fineM1b", 256),
               ("2b", "fineM2b", 384), ("1B", "offsetM1b", 512), ("2B", "offsetM2b", 640)]


def dacRow(sign, r):
    segments = ["<" + f"{stem}{sign}{{{r}}}".ljust(7) + ">" for stem, _, _ in DAC_COLUMNS]
    return f" {r:02d} " + "".join(segments[:4]) + "    " + "".join(segments[4:])


def dacForm():
    rec = "dacs"
    dictionary = [
        dictionaryLine("start time               ",
                       f"stringDate1996({rec}.timeStamp), (unsigned long) {rec}.microseconds", "%s.%6.6lu"),
        dictionaryLine("S/C Clock: xxxxxxxxxx", f"(unsigned long) {rec}.scClock", "S/C Clock: %10.10lu"),
    ]
    for sign, entry in (("-", ""), ("+", "64 + ")):
        for stem, field, companion in DAC_COLUMNS:
            first = companion + (64 if sign == "+" else 0)
            index = f"{first} + $r" if first else "$r"
            dictionary.append(dictionaryLine(f"{stem}{sign}{{r}}",
                                             f"(unsigned int) {rec}.{field}[{entry}$r], "
                                             f"(unsigned int) {rec}.companion[{index}]",
                                             " %3u %2.2x  "))
    template = ["VAM DACs - <start time               >  <S/C Clock: xxxxxxxxxx>",
                "",
                "       --------Fine Matrix DAC--------         ---Offset----",
                "       m1a-     m2a-     m1b-     m2b-         m1b-     m2b-"]
    template += [dacRow("-", r) for r in range(64)]
    template += ["", "       m1a+     m2a+     m1b+     m2b+         m1b+     m2b+"]
    template += [dacRow("+", r) for r in range(64)]
    assert len(template) == 134 and all(len(line) == 62 for line in template[4:68])
    form("dumpL1VamDacOffset1", "L1VamDacOffset1", rec, dictionary, template)


if __name__ == "__main__":
    vamForm()
    bolmForm()
    dacForm()
