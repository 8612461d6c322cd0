#!/usr/bin/env python3
"""Checks that src/ includes point downward only.

Reads every #include "..." line under src/, maps each file to its floor by the
longest folder prefix in FLOORS, and prints two counts: include lines that point
to a higher floor, and files that sit in an include cycle spanning more than one
floor. Exits 1 when either is non-zero.

With --libs BUILD_DIR it also reads the floors' static libraries there
(libzv_<floor>.a, one per FLOORS entry) and counts the symbols a floor uses that
only a higher floor defines: a call up the floors that no include line shows.
"""
import os
import re
import subprocess
import sys

# Lowest first. A file belongs to the floor of the longest matching prefix.
FLOORS = [
    ("platform", ["platform/"]),
    ("shell", ["shell/"]),
    ("graphics", ["graphics/"]),
    ("map", ["map/"]),
    ("simulation", ["city/", "figures/", "scenario/"]),
    ("cityview", ["cityview/"]),
    ("ui", ["ui/"]),
    ("windows", ["editor/", "info/"]),
    ("app", ["app/", "main.cpp"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    best, best_len = None, -1
    for level, (_, prefixes) in enumerate(FLOORS):
        for p in prefixes:
            if path.startswith(p) and len(p) > best_len:
                best, best_len = level, len(p)
    return best


def read_includes(src):
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".cpp", ".h")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            lines = []
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        lines.append((number, m.group(1)))
            files[rel] = lines
    return files


def strongly_connected(graph):
    """Tarjan's algorithm, iterative so deep include chains don't hit the recursion limit."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(graph[child])))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    component.append(top)
                    if top == node:
                        break
                result.append(component)
    return result


def library_symbols(path, flag):
    out = subprocess.run(["nm", "-g", "-P", flag, path], capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        fields = line.split()
        # Archive member headers ("lib.a[x.o]:") have no type field.
        if len(fields) >= 2 and not line.endswith(":"):
            names.add(fields[0])
    return names


def upward_links(build):
    """(floor, symbol, higher floor) for each symbol a floor's library leaves undefined
    that a higher floor's library defines."""
    defined, undefined = [], []
    for name, _ in FLOORS:
        path = os.path.join(build, f"libzv_{name}.a")
        if not os.path.exists(path):
            print(f"{path}: not built")
            sys.exit(2)
        defined.append(library_symbols(path, "--defined-only"))
        undefined.append(library_symbols(path, "--undefined-only"))
    found = []
    for level, names in enumerate(undefined):
        below = set().union(*defined[:level + 1])
        for symbol in sorted(names - below):
            for higher in range(level + 1, len(FLOORS)):
                if symbol in defined[higher]:
                    found.append((level, symbol, higher))
                    break
    return found


def main():
    verbose = "-v" in sys.argv[1:]
    build = None
    if "--libs" in sys.argv[1:]:
        at = sys.argv.index("--libs")
        if at + 1 >= len(sys.argv):
            print("usage: layer_check.py [-v] [--libs BUILD_DIR]")
            return 2
        build = sys.argv[at + 1]
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    files = read_includes(src)
    upward = []
    graph = {name: [] for name in files}
    for name, lines in files.items():
        here = floor_of(name)
        for number, target in lines:
            if target not in files:
                continue
            graph[name].append(target)
            there = floor_of(target)
            if here is not None and there is not None and there > here:
                upward.append((name, number, target))
    # A .cpp and its header stand for one module: fold them so a cycle through
    # a header's implementation counts.
    module = {name: name.rsplit(".", 1)[0] for name in files}
    module_graph = {}
    for name, targets in graph.items():
        module_graph.setdefault(module[name], set()).update(
            module[t] for t in targets if module[t] != module[name])
    cyclic = set()
    for component in strongly_connected({k: sorted(v) for k, v in module_graph.items()}):
        floors = {floor_of(m + ".h") if m + ".h" in files else floor_of(m + ".cpp")
                  for m in component}
        if len(component) > 1 and len(floors) > 1:
            cyclic.update(component)
    cyclic_files = sorted(n for n in files if module[n] in cyclic)
    for name, number, target in sorted(upward):
        print(f"src/{name}:{number}: includes {target} from a higher floor")
    if verbose:
        for name in cyclic_files:
            print(f"src/{name}: in an include cycle between floors")
    print(f"upward include lines: {len(upward)}")
    print(f"files in include cycles between floors: {len(cyclic_files)}")
    links = []
    if build is not None:
        links = upward_links(build)
        for level, symbol, higher in links:
            print(f"libzv_{FLOORS[level][0]}.a: uses {symbol} defined on the higher floor {FLOORS[higher][0]}")
        print(f"symbols used from a higher floor: {len(links)}")
    return 1 if upward or cyclic_files or links else 0


if __name__ == "__main__":
    sys.exit(main())
