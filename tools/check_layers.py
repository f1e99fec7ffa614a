#!/usr/bin/env python3
"""Fails when a source file includes something its folder's layer may not use.

Each folder is one layer and may use only the folders below it (see the README's layout table): the core
(colour, document, scheme, output) and the dialog templates include no Qt header at all; the command-line
tool's commands use only the core, and only chromavo-render's own file reaches the windows.
"""
import pathlib
import re
import sys

CORE = ["colour", "document", "scheme", "output"]
ALLOWED = {
    "colour": {"colour"},
    "document": {"document", "colour"},
    "scheme": {"scheme", "document", "colour"},
    "output": {"output", "scheme", "document", "colour"},
    "resources": {"resources"},
    "ui": {"ui", "resources", *CORE},
    "editor": {"editor", "ui", "resources", *CORE},
    "checker": {"checker", "ui", "resources", *CORE},
    "app": {"app", "editor", "checker", "ui", "resources", *CORE},
    "cli": {"cli", *CORE},
}
# Files that stand above their folder's layer, and what they may use besides.
EXCEPTIONS = {
    "cli/render_main.cpp": {"checker", "ui", "resources"},
}
WITHOUT_QT = {*CORE, "resources", "cli"}
WITH_QT_EXCEPTIONS = {"cli/render_main.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main(root):
    root = pathlib.Path(root)
    problems = []
    for folder, allowed in ALLOWED.items():
        for path in sorted((root / folder).glob("*.[ch]*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = f"{folder}/{path.name}"
            permitted = allowed | EXCEPTIONS.get(name, set())
            for kind, target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if kind == '"':
                    used = target.split("/")[0]
                    if "/" in target and used in ALLOWED and used not in permitted:
                        problems.append(f"{name}: includes {target}, but {folder}/ may not use {used}/")
                elif folder in WITHOUT_QT and name not in WITH_QT_EXCEPTIONS and target.startswith("Q"):
                    problems.append(f"{name}: includes <{target}>, but {folder}/ uses no Qt")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layer order")
        return 1
    print("every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
