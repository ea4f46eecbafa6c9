# -*- coding: utf-8 -*-
"""Turns the content into the files under assets/: every file as (relative path, text)."""

import json

from . import document, readme, texts, waves

CONFIG_PATH = "assets/config/game_data.json"
WAVE_DIR = "assets/_wave_config"
TABLE_PATH = "assets/localization/localization.csv"
LANGUAGES_PATH = "assets/localization/languages.json"
PANELS_PATH = "assets/localization/tutorial_panels.json"
README_PATH = "assets/README.md"


def config_text(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def _cell(text):
    if "\n" in text or "\r" in text or "^" in text:
        raise ValueError("a translation cell may hold no line break and no caret: %r" % text)
    return text.replace(",", "^")


def table_text(doc):
    rows = texts.all_rows(document.display_texts(doc))
    lines = [",".join(_cell(lang["language"]) for lang in texts.LANGUAGES)]
    for row in rows:
        if len(row) != len(texts.LANGUAGES):
            raise ValueError("row %r lacks a language" % (row,))
        lines.append(",".join(_cell(c) for c in row))
    # No line feed after the last row: an empty last line would be a row with an empty key.
    return "\n".join(lines)


def languages_text():
    entries = [dict(language=lang["language"], code=lang["code"], font=texts.FONT, boldFont=texts.BOLD_FONT,
                    systemLanguage=lang["systemLanguage"], isBoldSupported=lang["isBoldSupported"])
               for lang in texts.LANGUAGES]
    return json.dumps({"languages": entries}, indent=1, ensure_ascii=False) + "\n"


def panels_text():
    return json.dumps({"panels": texts.TUTORIAL_PANELS}, indent=1, ensure_ascii=False) + "\n"


def all_files():
    doc = document.build_document()
    files = {CONFIG_PATH: config_text(doc)}
    for number, graph in sorted(waves.all_graphs().items()):
        files["%s/%d.txt" % (WAVE_DIR, number)] = waves.to_text(graph)
    files[TABLE_PATH] = table_text(doc)
    files[LANGUAGES_PATH] = languages_text()
    files[PANELS_PATH] = panels_text()
    files[README_PATH] = readme.text(doc)
    return files

