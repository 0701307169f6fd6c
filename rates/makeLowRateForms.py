#!/usr/bin/env python3
"""Writes the four dump specifications of the Vam low-priority rate layouts.

    python3 rates/makeLowRateForms.py [output directory, default: rates/]

The rate blocks (49 named rates, three times in the Level 1.1 layout and twice
in the Level 1 layout) and the buffer lines (96 buffers) are made by rule here;
the .form files it writes are the sources the build reads.
"""

import os
import re
import sys

# Names of elements 0..48 of the reject, valid and single rates.
RATE_NAMES = [
    "m1a", "m1ha", "m2a", "m2ha", "t1a", "t2a", "t3a", "t4a", "t5a", "t6a",
    "t7a", "t8a", "m12a", "mora", "hora", "hiza", "MaybeHiza", "z2a", "MaybeZ2a", "MaybeZ1a",
    "m1b", "m1hb", "m2b", "m2hb", "t1b", "t2b", "t3b", "t4b", "t5b", "t6b",
    "t7b", "t8b", "m12b", "morb", "horb", "hizb", "MaybeHizb", "z2b", "MaybeZ2b", "MaybeZ1b",
    "RejFast", "StimCoin", "hazard", "adc2a", "adc3a", "adc2b", "adc3b", "CoinRate0", "CoinRate1",
]

# The eleven counters, in record order (value numbers 202 to 212).
COUNTERS = ["livetim", "helivet", "hylivet", "ntagint", "nvldint", "nevproc",
            "nrtproc", "nbadid", "ncebful", "nrebful", "nhdwrej"]

TITLE_PREFIX = "VAM Low Priority Rates - <start time               >   "
START_TIME_ENTRY = ("start time", "stringDate1996(r.timeStamp), (unsigned long) r.microseconds",
                    "%s.%6.6lu")


def clock_entry(placeholder):
    return ("S/C Clock: " + placeholder, "(unsigned long) r.scClock", " S/C Clock: %10.10lu ")


# ---------------------------------------------------------------- Level 1.1

L11_COUNTER_LINES = [
    "     <livetim: xxx.xx xx>   <ntagint: xxxxx.xx xx>    <nbadid: xxxxx.xx xx>",
    "     <helivet: xxx.xx xx>   <nvldint: xxxxx.xx xx>   <ncebful: xxxx.xxx xx>",
    "     <hylivet: xxx.xx xx>   <nevproc: xxxxx.xx xx>   <nrebful: xxxx.xxx xx>",
    "                            <nrtproc: xxxxx.xx xx>   <nhdwrej: xxxxxx.x xx>",
]

L11_COUNTER_FORMATS = {
    "livetim": "%7.2f", "helivet": "%7.2f", "hylivet": "%7.2f",
    "ntagint": "%9.2f", "nvldint": "%9.2f", "nevproc": "%9.2f", "nrtproc": "%9.2f", "nbadid": "%9.2f",
    "ncebful": "%9.3f", "nrebful": "%9.3f", "nhdwrej": "%9.1f",
}

L11_RATE_LINES = [
    " <MaybeHiza: xx.xxx xx>                  <MaybeHizb: xx.xxx xx>",
    "  <MaybeZ2a: xx.xxx xx> <m1a: xx.xxx xx>  <MaybeZ2b: xx.xxx xx> <m1b: xx.xxx xx>",
    "  <MaybeZ1a: xx.xxx xx> <m2a: xx.xxx xx>  <MaybeZ1b: xx.xxx xx> <m2b: xx.xxx xx>",
    "      <hiza: xx.xxx xx> <t1a: xx.xxx xx>      <hizb: xx.xxx xx> <t1b: xx.xxx xx>",
    "       <z2a: xx.xxx xx> <t2a: xx.xxx xx>       <z2b: xx.xxx xx> <t2b: xx.xxx xx>",
    "     <adc2a: xx.xxx xx> <t3a: xx.xxx xx>     <adc2b: xx.xxx xx> <t3b: xx.xxx xx>",
    "     <adc3a: xx.xxx xx> <t4a: xx.xxx xx>     <adc3b: xx.xxx xx> <t4b: xx.xxx xx>",
    "      <mora: xx.xxx xx> <t5a: xx.xxx xx>      <morb: xx.xxx xx> <t5b: xx.xxx xx>",
    "      <hora: xx.xxx xx> <t6a: xx.xxx xx>      <horb: xx.xxx xx> <t6b: xx.xxx xx>",
    "      <m12a: xx.xxx xx> <t7a: xx.xxx xx>      <m12b: xx.xxx xx> <t7b: xx.xxx xx>",
    "      <m1ha: xx.xxx xx> <t8a: xxx.xx xx>      <m1hb: xx.xxx xx> <t8b: xxx.xx xx>",
    "      <m2ha: xx.xxx xx>                       <m2hb: xx.xxx xx>",
    " ",
    "  <CoinRate0: xx.xxx xx>     <CoinRate1: xx.xxx xx>     <StimCoin: xx.xxx xx>",
    "     <hazard: xxx.xx xx>                                 <RejFast: xxx.xx xx>",
]

L11_TWO_DECIMAL_RATES = {"t8a", "t8b", "hazard", "RejFast"}

# (placeholder letter, heading, rate field, quality field)
L11_RATE_BLOCKS = [
    ("x", "Reject Rates(c/s):", "rejectRate", "rejectQuality"),
    ("y", "Valid Rates(c/s):", "validRate", "validQuality"),
    ("z", "Single Rates(c/s):", "singleRate", "singleQuality"),
]


def segment_texts(line):
    return re.findall(r"<([^>]*)>", line)


def segment_name(text):
    return text.split(":")[0]


def l11_single():
    template = [TITLE_PREFIX + "<S/C Clock: xx.xxxxxxx>", ""] + L11_COUNTER_LINES + [""]
    entries = [START_TIME_ENTRY, clock_entry("xx.xxxxxxx")]
    for line in L11_COUNTER_LINES:
        for text in segment_texts(line):
            name = segment_name(text)
            i = COUNTERS.index(name)
            entries.append((text, "(double) r.%s, (unsigned) r.miscQuality[%d]" % (name, i),
                            "%s:%s %%2.2x " % (name, L11_COUNTER_FORMATS[name])))
    for letter, heading, rate, quality in L11_RATE_BLOCKS:
        if letter != "x":
            template.append("")
        template.append(heading)
        for line in L11_RATE_LINES:
            line = line.replace("x", letter)
            template.append(line)
            for text in segment_texts(line):
                name = segment_name(text)
                r = RATE_NAMES.index(name)
                conversion = "%7.2f" if name in L11_TWO_DECIMAL_RATES else "%7.3f"
                entries.append((text, "(double) r.%s[%d], (unsigned) r.%s[%d]" % (rate, r, quality, r),
                                "%s:%s %%2.2x " % (name, conversion)))
    assert len(template) == 57 and len(entries) == 2 + 11 + 147
    return template, entries


def l11_buffer():
    template = [TITLE_PREFIX + "<S/C Clock: xx.xxxxxxx>", "",
                "     Buf Rate Evt Rate  ----------Class Rates----------     ------Quality------"]

    def segment(family, n, width):
        return "<" + ("%s{%d}" % (family, n)).ljust(width - 2) + ">"

    for n in range(96):
        template.append("%4d " % (32 + n) + segment("buffer", n, 18) + segment("class", n, 16) +
                        segment("Class", n, 16) + "    " + segment("b", n, 7) + segment("c", n, 7) +
                        segment("C", n, 7))
    entries = [
        START_TIME_ENTRY, clock_entry("xx.xxxxxxx"),
        ("buffer{n}", "(double) r.bufRate[$n], (double) r.evtRate[$n]", "%7.3f %7.3f "),
        ("class{n}", "(double) r.classRate[$n][0], (double) r.classRate[$n][1]", "%7.3f %7.3f"),
        ("Class{n}", "(double) r.classRate[$n][2], (double) r.classRate[$n][3]", "%7.3f %7.3f"),
        ("b{n}", "(unsigned) r.bufRateQuality[$n], (unsigned) r.evtRateQuality[$n]",
         " %2.2x %2.2x "),
        ("c{n}", "(unsigned) r.classRateQuality[$n][0], (unsigned) r.classRateQuality[$n][1]",
         " %2.2x %2.2x"),
        ("C{n}", "(unsigned) r.classRateQuality[$n][2], (unsigned) r.classRateQuality[$n][3]",
         "%2.2x %2.2x "),
    ]
    assert len(template) == 99 and all(len(line) == 80 for line in template[3:])
    return template, entries


# ---------------------------------------------------------------- Level 1

L1_COUNTER_LINES = [
    "<livetim: xxxxxxxx.x xx>   <ntagint: xxxxxxxx.x xx>    <nbadid: xxxxxxxx.x xx>",
    "<helivet: xxxxxxxx.x xx>   <nvldint: xxxxxxxx.x xx>   <ncebful: xxxxxxxx.x xx>",
    "<hylivet: xxxxxxxx.x xx>   <nevproc: xxxxxxxx.x xx>   <nrebful: xxxxxxxx.x xx>",
    "                           <nrtproc: xxxxxxxx.x xx>   <nhdwrej: xxxxxxxx.x xx>",
]

L1_RATE_LINES = [
    "<MaybeHiza: xxxx.x xx>                  <MaybeHizb: xxxx.x xx>",
    " <MaybeZ2a: xxxx.x xx> <m1a: xxxxx.x xx> <MaybeZ2b: xxxx.x xx> <m1b: xxxxx.x xx>",
    " <MaybeZ1a: xxxx.x xx> <m2a: xxxxx.x xx> <MaybeZ1b: xxxx.x xx> <m2b: xxxxx.x xx>",
    "     <hiza: xxxx.x xx> <t1a: xxxxx.x xx>     <hizb: xxxx.x xx> <t1b: xxxxx.x xx>",
    "      <z2a: xxxx.x xx> <t2a: xxxxx.x xx>      <z2b: xxxx.x xx> <t2b: xxxxx.x xx>",
    "    <adc2a: xxxx.x xx> <t3a: xxxxx.x xx>    <adc2b: xxxx.x xx> <t3b: xxxxx.x xx>",
    "    <adc3a: xxxx.x xx> <t4a: xxxxx.x xx>    <adc3b: xxxx.x xx> <t4b: xxxxx.x xx>",
    "     <mora: xxxx.x xx> <t5a: xxxxx.x xx>     <morb: xxxx.x xx> <t5b: xxxxx.x xx>",
    "     <hora: xxxx.x xx> <t6a: xxxxx.x xx>     <horb: xxxx.x xx> <t6b: xxxxx.x xx>",
    "     <m12a: xxxx.x xx> <t7a: xxxxx.x xx>     <m12b: xxxx.x xx> <t7b: xxxxx.x xx>",
    "     <m1ha: xxxx.x xx> <t8a: xxxxx.x xx>     <m1hb: xxxx.x xx> <t8b: xxxxx.x xx>",
    "     <m2ha: xxxx.x xx>                       <m2hb: xxxx.x xx>",
    "",
    "  <CoinRate0: xxxxxx.x xx>   <CoinRate1: xxxxxx.x xx>   <StimCoin: xxxxxx.x xx>",
    "     <hazard: xxxxxx.x xx>                               <RejFast: xxxxxx.x xx>",
]

# (placeholder letter, heading, count field, first value number)
L1_RATE_BLOCKS = [
    ("x", "Reject Rates(counts):", "rejectCount", 0),
    ("y", "Valid Rates(counts):", "validCount", 49),
]


def decoded(field, quality_index):
    return "(double) uncompressVamValue(r.%s), (unsigned) r.quality[%d]" % (field, quality_index)


def l1_single():
    template = [TITLE_PREFIX + "<S/C Clock: xxxxxxxxxx>", ""] + L1_COUNTER_LINES + [""]
    entries = [START_TIME_ENTRY, clock_entry("xxxxxxxxxx")]
    for line in L1_COUNTER_LINES:
        for text in segment_texts(line):
            name = segment_name(text)
            entries.append((text, decoded(name, 202 + COUNTERS.index(name)), "%s:%%11.1f %%2.2x " % name))
    for letter, heading, count, first in L1_RATE_BLOCKS:
        if letter != "x":
            template.append("")
        template.append(heading)
        for line in L1_RATE_LINES:
            line = line.replace("x", letter)
            template.append(line)
            for text in segment_texts(line):
                name = segment_name(text)
                r = RATE_NAMES.index(name)
                placeholder = text.split()[1]
                entries.append((text, decoded("%s[%d]" % (count, r), first + r),
                                "%s:%%%d.1f %%2.2x " % (name, len(placeholder) + 1)))
    assert len(template) == 40 and len(entries) == 2 + 11 + 98
    return template, entries


def l1_buffer():
    template = [TITLE_PREFIX + "<S/C Clock: xx.xxxxxxx>", "<QualityNumberEvents: xx>", ""]
    template += ["<clastot[%d]: xxxxx.x xx>         <clasacc[%d]: xxxxx.x xx>" % (c, c) for c in range(4)]
    template += ["", "        Buf ---Class---           Buf ---Class---           Buf ---Class---"]

    def group(width, k):
        return ("%*d" % (width, 32 + k) + "<" + ("b{%d}" % k).ljust(5) + ">" +
                "<" + ("class{%d}" % k).ljust(10) + ">")

    for r in range(32):
        template.append(group(4, r) + group(7, 32 + r) + group(7, 64 + r) + " ")
    entries = [
        START_TIME_ENTRY, clock_entry("xx.xxxxxxx"),
        ("QualityNumberEvents: xx", "(unsigned) r.QualityNumberEvents", " QualityNumberEvents: %2.2x "),
    ]
    entries += [("clastot[%d]: xxxxx.x xx" % c, decoded("clastot[%d]" % c, 198 + c), " clastot[%d]:%%8.1f %%2.2x " % c)
                for c in range(4)]
    entries += [("clasacc[%d]: xxxxx.x xx" % c, decoded("clasacc[%d]" % c, 194 + c), " clasacc[%d]:%%8.1f %%2.2x " % c)
                for c in range(4)]
    entries += [
        ("b{n}", "(unsigned) r.quality[98 + $n], (int) r.bufCount[$n]", " %2.2x %3d"),
        ("class{n}", "(unsigned) r.classCount[$n][0], (unsigned) r.classCount[$n][1], "
                     "(unsigned) r.classCount[$n][2], (unsigned) r.classCount[$n][3]",
         "%3u%3u%3u%3u"),
    ]
    assert len(template) == 41 and all(len(line) == 76 for line in template[9:])
    return template, entries


# ---------------------------------------------------------------- output

L11_INCLUDES = ['#include "rates/L1_1VamLowPriorityRate.h"', '#include "store/l1store.h"']
L1_INCLUDES = ['#include "rates/L1VamLowPriorityRate.h"', '#include "rates/uncompressVamValue.h"',
               '#include "store/l1store.h"']

FORMS = [
    ("dumpL1_1VamLowPriorityRateSingle", "L1_1VamLowPriorityRate", L11_INCLUDES, l11_single),
    ("dumpL1_1VamLowPriorityRateBuffer", "L1_1VamLowPriorityRate", L11_INCLUDES, l11_buffer),
    ("dumpL1VamLowPriorityRateSingle", "L1VamLowPriorityRate", L1_INCLUDES, l1_single),
    ("dumpL1VamLowPriorityRateBuffer", "L1VamLowPriorityRate", L1_INCLUDES, l1_buffer),
]


def form_text(procedure, record_type, includes, template, entries):
    out = ["# Written by rates/makeLowRateForms.py.",
           "!Procedure: " + procedure,
           "!ArgumentList: " + record_type + " r",
           "!BeginInclude"] + includes + ["!EndInclude", "!BeginDictionary"]
    assert all(len(part) <= 127 for entry in entries for part in entry)
    out += ["<%s>  <%s>  <%s>" % entry for entry in entries]
    assert all(len(line) <= 254 for line in out + template)
    out += ["!EndDictionary", "!BeginTemplate"] + template + ["!EndTemplate"]
    return "\n".join(out) + "\n"


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for procedure, record_type, includes, build in FORMS:
        template, entries = build()
        with open(os.path.join(directory, procedure + ".form"), "w") as f:
            f.write(form_text(procedure, record_type, includes, template, entries))


if __name__ == "__main__":
    main()
