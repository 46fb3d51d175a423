#!/usr/bin/env python3
"""What lupdate cannot see in the catalogues, and what bypasses them.

  catalogues.py SOURCE-DIR PROGRAM WINDOW-TEXTS LRELEASE FOLDER...

WINDOW-TEXTS writes the texts of the windows and menus under a catalogue.

FOLDER... are the folders the catalogues' update scans, as the build lists
them.  Fails, naming each fault, where:
  - a finished translation is empty, or the same as its English source
    (but for words that are the same in every language);
  - a translation lost or added a placeholder (%1), an accelerator (&),
    a trailing newline, or a literal users type (--options, CSS functions,
    #codes, environment variables), or changed a quoted CSS example, if
    only by a no-break space;
  - a translation breaks its language's glossary (translations/glossary_*.txt:
    one term for one source term), keeps a straight apostrophe in French
    prose, three dots where an ellipsis belongs, or quotes an option or a
    command with the English quotes;
  - a source folder holding translatable text is not among FOLDER...;
  - --help, in any language, has a line past 79 columns or a synopsis
    line out of step with the first;
  - under a pseudo-language that marks every translated text, --help, an
    error line, a window or a menu holds text without a mark.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir, program, window_texts, lrelease, *folders = sys.argv[1:]
faults = []

# The same in every language, or in the one named.
SAME_EVERYWHERE = {"OK", "Cyan", "Magenta"}
SAME_IN = {"fr": {"Portrait", "FORMAT", "VISION"}, "de": {"FORMAT"}}

PLACEHOLDER = re.compile(r"%\d")
TYPED = re.compile(r"'[a-z-]+\([^'\n]*\)'")
LITERAL = re.compile(r"--[a-z][a-z-]*|\b(?:rgb|hsl|hwb|oklch|oklab|lab|lch|color|color-mix)\(|#[0-9A-Fa-f]{3,8}\b"
                     r"|\b[A-Z][A-Z_]{3,}=|\bquorvel\b|\bQuorvel\b")


def accelerators(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def catalogues():
    for name in sorted(os.listdir(os.path.join(source_dir, "translations"))):
        if name.startswith("quorvel_") and name.endswith(".ts"):
            yield name[len("quorvel_"):-len(".ts")], os.path.join(source_dir, "translations", name)


def glossary(language):
    """The rules of translations/glossary_LANGUAGE.txt: (source, required, forbidden), compiled."""
    path = os.path.join(source_dir, "translations", f"glossary_{language}.txt")
    rules = []
    if not os.path.exists(path):
        return rules
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            source, _, rest = line.partition(" => ")
            required, _, forbidden = rest.partition(";")
            compile_ = lambda p: re.compile(p.strip(), re.IGNORECASE) if p.strip() else None
            rules.append((compile_(source), compile_(required), compile_(forbidden)))
    return rules


# Typography a catalogue keeps: an English quote around an option or a
# command ('--help', 'quorvel ...'), three dots, and in French a straight
# apostrophe between letters (l'écran), outside the CSS users type.
ENGLISH_QUOTED = re.compile(r"'(?:--|quorvel )[^']*'")
THREE_DOTS = re.compile(r"(?<!\.)\.\.\.(?!\.)")
STRAIGHT_APOSTROPHE = re.compile(r"(?<=[^\W\d_])'(?=[^\W\d_])")


def typography(language, source, translation):
    prose = TYPED.sub("", translation)
    if ENGLISH_QUOTED.search(prose):
        yield f"quotes {ENGLISH_QUOTED.search(prose).group(0)} as English does"
    if THREE_DOTS.search(prose):
        yield "three dots where an ellipsis belongs"
    if language == "fr" and STRAIGHT_APOSTROPHE.search(prose):
        yield f"a straight apostrophe: {prose[max(0, STRAIGHT_APOSTROPHE.search(prose).start() - 10):][:24]!r}"


for language, path in catalogues():
    rules = glossary(language)
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            kind = element.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            translation = element.text or ""
            said = f"{language}: {where}: {source[:50]!r}"
            if not translation.strip():
                faults.append(f"{said}: empty translation")
                continue
            bare = LITERAL.sub("", PLACEHOLDER.sub("", source))
            if (translation == source and re.search(r"[A-Za-z]", bare)
                    and source not in SAME_EVERYWHERE | SAME_IN.get(language, set())):
                faults.append(f"{said}: left in English")
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
                faults.append(f"{said}: placeholders {PLACEHOLDER.findall(translation)}")
            if accelerators(source) != accelerators(translation):
                faults.append(f"{said}: {accelerators(translation)} accelerators, the source has {accelerators(source)}")
            if source.endswith("\n") != translation.endswith("\n"):
                faults.append(f"{said}: the trailing newline differs")
            for literal in sorted(set(LITERAL.findall(source))):
                if literal not in translation:
                    faults.append(f"{said}: {literal!r} is missing")
            # Text users type, quoted CSS, stays as the source has it, down
            # to its plain spaces: copied with a language's no-break space
            # it is no colour.
            for typed in sorted(set(TYPED.findall(source))):
                if typed not in translation:
                    faults.append(f"{said}: {typed!r} is not as users type it")
            plain = translation.replace("&", "")
            # Option names are no words of the glossary (--pick).
            words = re.sub(r"--[a-z][a-z-]*", "", source.replace("&", ""))
            for pattern, required, forbidden in rules:
                if not pattern.search(words):
                    continue
                if required and not required.search(plain):
                    faults.append(f"{said}: the glossary wants {required.pattern!r}")
                if forbidden and forbidden.search(plain):
                    faults.append(f"{said}: the glossary forbids {forbidden.search(plain).group(0)!r}")
            for fault in typography(language, source, translation):
                faults.append(f"{said}: {fault}")

# Translatable text only where the update looks.
TRANSLATABLE = re.compile(r"\btr\(|\btranslate\(|QT_TRANSLATE_NOOP|QT_TR_NOOP|<string>(?!<)")
for top in sorted(os.listdir(source_dir)):
    if top in folders or top.startswith(".") or top in ("tests", "bench", "build") or top.startswith("build"):
        continue
    for root, _, files in os.walk(os.path.join(source_dir, top)):
        for name in files:
            if not name.endswith((".cpp", ".h", ".ui")):
                continue
            with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                if TRANSLATABLE.search(f.read()):
                    faults.append(f"{os.path.relpath(os.path.join(root, name), source_dir)}: translatable text "
                                  f"in a folder the update does not scan")


def run(environment, *arguments):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG")}
    env.update(environment)
    done = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, timeout=60)
    return done.stdout + done.stderr


def check_help(text, said):
    lines = text.rstrip("\n").split("\n")
    for line in lines:
        if len(line) > 79:
            faults.append(f"{said}: --help line of {len(line)} columns: {line!r}")
    first = lines[0]
    column = first.find("quorvel")
    for line in lines[1:]:
        if line.strip().startswith("quorvel ") and line.find("quorvel") != column:
            faults.append(f"{said}: synopsis line out of step with {first!r}: {line!r}")
        if not line.strip():
            break


check_help(run({"LANG": "C.UTF-8"}, "--help"), "English")
for language, _ in catalogues():
    check_help(run({"LANG": "C.UTF-8", "LANGUAGE": language}, "--help"), language)

# A pseudo-language: every translation its source with each word between
# marks, so that text of a message put into another still shows as its
# own.  The program, copied beside the catalogue, takes it for German.
OPEN, CLOSE = "\u27e6", "\u27e7"
WORD = re.compile(r"[^\W\d_]+")
# Words that are no one's language: the formats' names and the CSS they write.
NOBODYS = {"hex", "quoted", "rgb", "hsl", "hwb", "oklch", "oklab", "lab", "lch", "color", "deg", "none"}
# The program's name is no one's language either, nor WCAG's levels.
NOBODYS.update({"quorvel", "aa", "aaa"})
work = tempfile.mkdtemp()
try:
    tree = ET.parse(next(path for language, path in catalogues() if language == "de"))
    for message in tree.getroot().iter("message"):
        element = message.find("translation")
        element.attrib.pop("type", None)
        element.text = WORD.sub(lambda m: OPEN + m.group(0) + CLOSE, message.findtext("source") or "")
    os.makedirs(os.path.join(work, "translations"))
    tree.write(os.path.join(work, "pseudo.ts"), encoding="utf-8")
    subprocess.run([lrelease, "-silent", os.path.join(work, "pseudo.ts"), "-qm",
                    os.path.join(work, "translations", "quorvel_de.qm")], check=True)
    copy = os.path.join(work, "quorvel")
    shutil.copy2(program, copy)
    helper = os.path.join(os.path.dirname(program), "quorvel-keep-clipboard")
    if os.path.exists(helper):
        shutil.copy2(helper, work)
    program = copy

    def unmarked(text, arguments):
        text = re.sub(OPEN + ".*?" + CLOSE, "", text)
        text = re.sub(r"#[0-9A-Fa-f]{3,8}\b", "", text)  # codes
        text = re.sub(r"(?<![\w-])--?[a-z][a-z-]*", "", text)  # options, which no language translates
        # The user's own words come back as typed.
        def typed(word):
            return any(re.search(r"(?<!\w)" + re.escape(word) + r"(?!\w)", a) for a in arguments)
        return [w for w in WORD.findall(text) if w.lower() not in NOBODYS and not typed(w)]

    pseudo = {"LANG": "C.UTF-8", "LANGUAGE": "de"}
    for arguments in (["--help"], ["nocolour"], ["--nosuchoption"], ["--format"], ["--format", "x", "--print"],
                      ["red", "blue"], ["--copy"], ["--pick", "red"], ["rgb(1 2 x)"], ["var(--x)"],
                      ["transparent"], ["Canvas"], ["--contrast", "red"]):
        left = unmarked(run(pseudo, *arguments), arguments)
        if left:
            faults.append(f"pseudo-language: 'quorvel {' '.join(arguments)}' says untranslated: {left!r}")

    shown = subprocess.run([window_texts, os.path.join(work, "translations", "quorvel_de.qm")],
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True)
    if shown.returncode != 0:
        faults.append(f"pseudo-language: the windows' texts could not be read: {shown.stderr.strip()!r}")
    for line in shown.stdout.splitlines():
        where, _, text = line.partition("\t")
        text = text.replace("\\n", "\n")
        # An accelerator may fall inside a format's name; the colour the
        # windows show is teal, and the menu names it.
        left = unmarked(re.sub(r"&(?!&)", "", text), ["teal"])
        if left:
            faults.append(f"pseudo-language: {where} shows untranslated: {left!r} in {text!r}")
finally:
    shutil.rmtree(work, ignore_errors=True)

for fault in faults:
    print("FAIL:", fault)
if faults:
    sys.exit(1)
print("ok - the catalogues and every text the command line shows")
