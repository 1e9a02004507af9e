#!/usr/bin/env python3
"""Moves the Russian texts and the English captions out of the C++ tables into .ts files.

Run once, when the window's words moved to Qt's translation tools: the code of revision REV
still held every Russian text (and the English captions that differ from the first ones) in
its tables and `russian ? ... : ...` choices; the code of the work tree holds the source texts.
This reads both, joins the tables row by row (by action, caption and info option), the
sentences by their English, and fills:

  translations/quorbind_ru.ts  every message of the work tree (from lupdate), in Russian
  translations/quorbind_en.ts  the English captions where they differ from the source texts

It stops on a source text that would take two different translations, and lists each Russian
text of REV that no message took.

    scripts/extract-translations.py REV
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LUPDATE = '/usr/lib/qt6/bin/lupdate'
LCONVERT = '/usr/lib/qt6/bin/lconvert'
CYRILLIC = re.compile('[\u0400-\u04FF]')
LITERAL = re.compile(r'u"((?:[^"\\]|\\.)*)"(?:_s)?')
SEQUENCE = r'u"(?:[^"\\]|\\.)*"(?:_s)?(?:\s*u"(?:[^"\\]|\\.)*"(?:_s)?)*'
NARROW = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unescape(text):
    return re.sub(r'\\(u[0-9a-fA-F]{4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1).startswith('u')
                  else {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def joined(sequence, pattern=LITERAL):
    return ''.join(unescape(part) for part in pattern.findall(sequence))


def old_file(rev, path):
    return subprocess.run(['git', '-C', str(ROOT), 'show', f'{rev}:{path}'], check=True,
                          capture_output=True, text=True).stdout


def new_file(path):
    return (ROOT / path).read_text()


class Translations:
    def __init__(self):
        self.by_key = {}  # (context, source, disambiguation) -> text

    def add(self, key, text):
        if key in self.by_key and self.by_key[key] != text:
            sys.exit(f'two translations for {key}: {self.by_key[key]!r} and {text!r}')
        self.by_key[key] = text


def braces_with(text, needle):
    """Top-level-ish brace groups {...} that hold `needle` (a regex), in order."""
    groups = []
    for m in re.finditer(r'\{((?:[^{}"]|"(?:[^"\\]|\\.)*"|\{\})*)\}', text):
        if re.search(needle, m.group(1)):
            groups.append(m.group(1))
    return groups


def action_rows(rev, ru, en):
    old = old_file(rev, 'src/model/actions.cpp')
    new = new_file('src/model/actions.cpp')
    old_captions = [g for g in braces_with(old, r'u"') if CYRILLIC.search(g)]
    new_captions = braces_with(new, r'QT_TRANSLATE_NOOP\("Action"')
    assert len(old_captions) == len(new_captions) == 72, (len(old_captions), len(new_captions))
    for old_group, new_group in zip(old_captions, new_captions):
        items = [unescape(v) if v is not None else '' for v in
                 [m.group(1) if m.group(1) is not None else None
                  for m in re.finditer(r'u"((?:[^"\\]|\\.)*)"|\{\}', old_group)]]
        items += [''] * (6 - len(items))
        english, russian, _, english2, russian2, _ = items
        sources = [unescape(s) for s in
                   re.findall(r'QT_TRANSLATE_NOOP\("Action", "((?:[^"\\]|\\.)*)"\)', new_group)]
        for source, eng, rus in zip(sources, [english, english2], [russian, russian2]):
            ru.add(('Action', source, None), rus)
            if eng != source:
                en.add(('Action', source, None), eng)


def info_options(rev, ru, en):
    old = old_file(rev, 'src/model/settings.h')
    new = new_file('src/model/settings.h')
    for name, english, russian in re.findall(
            r'\{InfoOption::(\w+), u"[^"]*", u"([^"]*)",\s*u"([^"]*)"', old):
        source = re.search(r'InfoOption::%s, u"[^"]*",\s*QT_TRANSLATE_NOOP\("InfoOption",\s*"([^"]*)"\)'
                           % name, new).group(1)
        ru.add(('InfoOption', source, None), russian)
        if english != source:
            en.add(('InfoOption', source, None), english)


def captions(rev, ru, en):
    old = old_file(rev, 'src/ui/language/languageswitch.cpp')
    new = new_file('src/ui/language/languageswitch.cpp')
    rows = {}
    for m in re.finditer(r'\{Caption::(\w+),\s*(%s),\s*(%s)' % (SEQUENCE, SEQUENCE), old):
        rows[m.group(1)] = (joined(m.group(2)), joined(m.group(3)))
    for m in re.finditer(r'\{Caption::(\w+),\s*(?:\{QT_TRANSLATE_NOOP\("Caption",\s*"((?:[^"\\]|\\.)*)"\)\}'
                         r'|QT_TRANSLATE_NOOP3\("Caption",\s*"((?:[^"\\]|\\.)*)",\s*"([^"]*)"\))', new):
        name = m.group(1)
        source = unescape(m.group(2) if m.group(2) is not None else m.group(3))
        key = ('Caption', source, m.group(4))
        english, russian = rows.pop(name)
        ru.add(key, russian)
        if english != source:
            en.add(key, english)
    assert not rows, rows


def help_text(rev, ru):
    old = old_file(rev, 'src/ui/app/helptext.cpp')
    russian_part, english_part = old.split('englishHelpLines()', 1)
    russian = [unescape(v) for v in LITERAL.findall(russian_part)]
    english = [unescape(v) for v in LITERAL.findall(english_part.split('helpText(bool')[0])]
    assert len(russian) == len(english) == 49
    ru.add(('Help', '\n'.join(english), None), '\n'.join(russian))


def sentence_pairs(rev):
    """English -> Russian from the choices and two-language rows of every other file."""
    files = subprocess.run(['git', '-C', str(ROOT), 'ls-tree', '-r', '--name-only', rev, 'src'],
                           check=True, capture_output=True, text=True).stdout.split()
    skip = {'src/model/actions.cpp', 'src/model/settings.h', 'src/ui/app/helptext.cpp',
            'src/ui/language/languageswitch.cpp'}
    pairs = {}

    def pair(english, russian):
        pairs.setdefault(english, set()).add(russian)

    condition = r'(?:russian|m_russian|ru|m_russian\(\)|russian\(\)|russian_)'
    for path in files:
        if path in skip or not path.endswith(('.cpp', '.h')):
            continue
        text = old_file(rev, path)
        if not CYRILLIC.search(text):
            continue
        # russian ? (name ? RU1 : RU2) : (name ? EN1 : EN2)
        for m in re.finditer(r'%s\s*\?\s*\(\w+\s*\?\s*(%s)\s*:\s*(%s)\)\s*:\s*\(\w+\s*\?\s*(%s)\s*:\s*(%s)\)'
                             % (condition, SEQUENCE, SEQUENCE, SEQUENCE, SEQUENCE), text):
            pair(joined(m.group(3)), joined(m.group(1)))
            pair(joined(m.group(4)), joined(m.group(2)))
        # russian ? RU : EN, each maybe pieces around values: RU1 + value + RU2 : EN1 + ...
        piece = r'%s(?:\.arg\(\w+\))?' % SEQUENCE
        branch = r'%s(?:\s*\+\s*\w+(?:\s*\+\s*%s)?)*' % (piece, piece)
        for m in re.finditer(r'%s\s*\?\s*(%s)\s*:\s*(%s)' % (condition, branch, branch), text):
            if CYRILLIC.search(m.group(1)):
                russian = [joined(s) for s in re.findall(SEQUENCE, m.group(1))]
                english = [joined(s) for s in re.findall(SEQUENCE, m.group(2))]
                assert len(russian) == len(english), (path, russian, english)
                for e, r in zip(english, russian):
                    pair(e, r)
        # EN, RU side by side: table rows, pick(), words(), {English, Russian} names
        for m in re.finditer(r'(%s)\s*,\s*(%s)' % (SEQUENCE, SEQUENCE), text):
            if not CYRILLIC.search(m.group(1)) and CYRILLIC.search(m.group(2)):
                pair(joined(m.group(1)), joined(m.group(2)))
        # if (russian) return RU...; return EN...;  the pieces pair up in order
        for m in re.finditer(r'if \(russian\)\s*return (.*?);\s*return (.*?);', text, re.S):
            russian = [joined(s) for s in re.findall(SEQUENCE, m.group(1))]
            english = [joined(s) for s in re.findall(SEQUENCE, m.group(2))]
            assert len(russian) == len(english), (path, russian, english)
            for e, r in zip(english, russian):
                pair(e, r)
    return pairs


# The standard buttons had only Russian names; their English are Qt's own.
BUTTONS = {'Ok': 'OK', 'Save': '&Save', 'Discard': '&Discard', 'Cancel': '&Cancel',
           'Yes': '&Yes', 'No': '&No'}


def buttons(rev, ru):
    old = old_file(rev, 'src/ui/files/qtdialogs.cpp')
    for name, russian in re.findall(r'\{QMessageBox::(\w+), u"([^"]*)"\}', old):
        ru.add(('QtDialogs', BUTTONS[name], None), russian)


def write(tree, path, language):
    tree.getroot().set('language', language)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    # lconvert writes the file in the form lupdate and Qt Linguist keep it.
    subprocess.run([LCONVERT, '-i', str(path), '-o', str(path)], check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rev = sys.argv[1]
    ru, en = Translations(), Translations()
    action_rows(rev, ru, en)
    info_options(rev, ru, en)
    captions(rev, ru, en)
    help_text(rev, ru)
    buttons(rev, ru)
    pairs = sentence_pairs(rev)

    ts_ru = ROOT / 'translations' / 'quorbind_ru.ts'
    subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-no-obsolete', '-source-language',
                    'en', '-target-language', 'ru', str(ROOT / 'src'), '-ts', str(ts_ru)],
                   check=True)
    tree = ET.parse(ts_ru)
    english_tree = ET.ElementTree(ET.fromstring(
        '<TS version="2.1" language="en" sourcelanguage="en"></TS>'))
    used = set()
    for context in tree.getroot().iter('context'):
        name = context.find('name').text
        english_context = None
        for message in context.iter('message'):
            source = message.find('source').text or ''
            comment = message.find('comment')
            key = (name, source, comment.text if comment is not None else None)
            russian = ru.by_key.get(key)
            if russian is None and name not in ('Action', 'InfoOption', 'Caption', 'Help'):
                choices = pairs.get(source, set())
                if len(choices) > 1:
                    sys.exit(f'{key}: more than one Russian text: {choices}')
                russian = next(iter(choices), None)
            translation = message.find('translation')
            if russian is not None:
                translation.text = russian
                translation.attrib.pop('type', None)
                used.add(russian)
            if key in en.by_key:
                if english_context is None:
                    english_context = ET.SubElement(english_tree.getroot(), 'context')
                    ET.SubElement(english_context, 'name').text = name
                english_message = ET.SubElement(english_context, 'message')
                ET.SubElement(english_message, 'source').text = source
                if key[2] is not None:
                    ET.SubElement(english_message, 'comment').text = key[2]
                ET.SubElement(english_message, 'translation').text = en.by_key.pop(key)
    write(tree, ts_ru, 'ru')
    write(english_tree, ROOT / 'translations' / 'quorbind_en.ts', 'en')
    if en.by_key:
        sys.exit(f'English captions no message took: {en.by_key}')

    # Every Russian text of the old tables must have found its message.
    missing = set(ru.by_key.values()) | {r for rs in pairs.values() for r in rs}
    missing -= used
    for text in sorted(missing):
        print('not used:', repr(text))


if __name__ == '__main__':
    main()
