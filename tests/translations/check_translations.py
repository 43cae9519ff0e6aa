#!/usr/bin/env python3
"""Checks the shipped translations: check_translations.py <lupdate> <source folder> <file.ts>...

Each file must hold every text of the sources (gathered again with lupdate into a copy), none
unfinished, obsolete or empty; each translation keeps the placeholders (%1...) of its source,
and an accelerator (&) wherever its source has one, unique within its window (context).
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path


def plain(element):
    if element is None:
        return None
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


def accelerator(text):
    """The letter after a single &, or None; '&&' is a plain ampersand."""
    return re.findall(r'&([^&\s])', text.replace('&&', ''))


def check(lupdate, sources, ts_file):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        copy = Path(work) / Path(ts_file).name
        shutil.copy(ts_file, copy)
        subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete', '-recursive',
                        sources, '-ts', str(copy)], check=True, stdout=subprocess.DEVNULL)
        gathered = ET.parse(copy).getroot()
    original = ET.parse(ts_file).getroot()
    kept = {(c.findtext('name'), plain(m.find('source')))
            for c in original.iter('context') for m in c.iter('message')}
    for context in gathered.iter('context'):
        name = context.findtext('name')
        letters = defaultdict(list)
        for message in context.iter('message'):
            source = plain(message.find('source'))
            translation_element = message.find('translation')
            translation = plain(translation_element)
            where = f'{ts_file}: [{name}] "{source}"'
            if (name, source) not in kept:
                problems.append(f'{where}: missing')
                continue
            kind = translation_element.get('type') if translation_element is not None else None
            if kind in ('unfinished', 'obsolete', 'vanished') or not translation:
                problems.append(f'{where}: {kind or "empty"}')
                continue
            if sorted(re.findall(r'%L?\d', source)) != sorted(re.findall(r'%L?\d', translation)):
                problems.append(f'{where}: placeholders differ in "{translation}"')
            source_keys = accelerator(source)
            keys = accelerator(translation)
            if len(source_keys) != len(keys):
                problems.append(f'{where}: accelerators differ in "{translation}"')
            for key in keys:
                letters[key.lower()].append(translation)
        for key, texts in letters.items():
            if len(texts) > 1:
                problems.append(f'{ts_file}: [{name}] accelerator &{key} taken by {texts}')
    # What the sources no longer have is left out of a shipped file.
    for context in original.iter('context'):
        for message in context.iter('message'):
            kind = message.find('translation').get('type')
            if kind in ('obsolete', 'vanished'):
                problems.append(f'{ts_file}: [{context.findtext("name")}] '
                                f'"{plain(message.find("source"))}": {kind}')
    return problems


def main():
    lupdate, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not files:
        print('no translation is shipped')
    problems = []
    for ts_file in files:
        problems += check(lupdate, sources, ts_file)
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} problem(s)')
        return 1
    print(f'{len(files)} translation(s) complete')
    return 0


sys.exit(main())
