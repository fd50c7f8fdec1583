#!/usr/bin/env python3
"""--format json from the built program: every object of a few thousand
seeded results of every kind passes the installed JSON Schemas, carries the
very text that text mode prints for the same seed, and agrees with that text
on the numbers both show."""
import json
import os
import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(os.environ.get("TALEWRIGHT_SOURCE_DIR", "."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report  # noqa: E402

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed")
    sys.exit(77)


def run(args, fmt):
    r = subprocess.run([PROGRAM] + args + ["--format", fmt], capture_output=True)
    check(f"{' '.join(args)} --format {fmt} status", r.returncode == 0, r.stderr.decode(errors="replace"))
    return r.stdout


def objects(args):
    return [json.loads(line) for line in run(args, "json").decode().splitlines()]


def texts(args):
    out = run(args, "text").decode()
    return [t + "\n" for t in out[:-1].split("\n\f\n")] if out else []


# The schemas as installed, their references resolved among themselves.
schema_dir = SOURCE / "share" / "talewright"
store = {}
for path in schema_dir.glob("*.schema.json"):
    schema = json.loads(path.read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    store[schema["$id"]] = schema


def validator(kind):
    schema = store[f"https://talewright.invalid/schema/{kind}.schema.json"]
    resolver = jsonschema.RefResolver(schema["$id"], schema, store=store)  # as python3-jsonschema 4.10 has it
    return jsonschema.Draft202012Validator(schema, resolver=resolver)


validators = {k: validator(k) for k in ["roll", "gems", "jewellery", "magic", "hoard", "character"]}


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


# --- Agreement of the numbers both show, kind by kind -------------------------

def agree_roll(o, text):
    lines = text.splitlines()
    if "total" in o:
        check("roll lines", numbers("\n".join(lines[:-2])) == o["rolls"], text)
        check("roll total", lines[-1] == f"TOTAL - {o['total']}" and sum(o["rolls"]) == o["total"], text)
    else:
        check("single roll", lines == [str(o["rolls"][0])], text)


def agree_valuables(o, text):
    lines = text.splitlines()
    for item, line in zip(o["items"], lines):
        check("valuable line", line == f"{item['description']} - {item['value_gp']} GP", (line, item))
    check("valuable total", numbers(lines[-1]) == [o["count"], o["total_gp"]], lines[-1])
    if o["items"]:
        check("itemised sum", sum(i["value_gp"] for i in o["items"]) == o["total_gp"], o["total_gp"])


def agree_items(items, text):
    # Each item is the next line that starts with its name.
    lines = iter(text.splitlines())
    for item in items:
        line = next((l for l in lines if l.startswith(item["name"])), None)
        check("item named in order", line is not None, (item["name"], text[:200]))
        if line is None:
            return
        if "charges" in item:
            check("charges", f"({item['charges']} CHARGE" in line, line)
        if "quantity" in item:
            check("quantity", line.startswith(f"{item['quantity']} "), line)
        mind = item.get("intelligence")
        if mind:
            check("mind", line.endswith(f"IQ:{mind['intelligence']}, EGO:{mind['ego']}"), line)
            check("languages", (f"LANGUAGES:{mind['languages']}," in line) == (mind["languages"] > 0), line)
        else:
            check("no mind", "IQ:" not in line, line)
        check("cursed mark", item["cursed"] == ("*" in item["name"]), item["name"])


def agree_magic(o, text):
    agree_items(o["items"], text)


def agree_hoard(o, text):
    if text == "NO TREASURE GENERATED\n":
        check("empty hoard", not any(o["coins"].values()) and not o["magic"] and not o["maps"], o)
        return
    for kind, amount in o["coins"].items():
        shown = re.search(rf"^(\d+) {kind.upper()}$", text, re.M)
        check("coins", (int(shown.group(1)) if shown else 0) == amount, (kind, amount))
    for kind, word in [("gems", "GEMS"), ("jewellery", "JEWELRY")]:
        shown = re.search(rf"^(\d+) {word} - TOTAL VALUE (\d+) GP$", text, re.M)
        got = [int(shown.group(1)), int(shown.group(2))] if shown else [0, 0]
        check(kind, got == [o[kind]["count"], o[kind]["total_gp"]], (got, o[kind]))
    agree_items(o["magic"], text)
    maps = re.search(r"^(\d+) MAPS?$", text, re.M)
    check("maps", (int(maps.group(1)) if maps else 0) == o["maps"], o["maps"])


def agree_character(o, text):
    field = lambda label: re.search(rf"{label}:?([^\n]*)", text).group(1)
    check("name", field("NAME") == o["name"], o["name"])
    check("hit points", field("HIT POINTS") == str(o["hit_points"]), o["hit_points"])
    check("levels", field("LEVEL") == "/".join(str(c["level"]) for c in o["classes"]), o["classes"])
    check("thac0", re.search(r"THACO:(\d+)", text).group(1) == str(o["thac0"]), o["thac0"])
    check("armour class", re.search(r"ARMOR CLASS:(-?\d+)\((-?\d+)\)", text).groups() ==
          (str(o["armour_class"]), str(o["armour_class_worn"])), o["armour_class"])
    for label, key in [("STR", "strength"), ("INT", "intelligence"), ("WIS", "wisdom"), ("DEX", "dexterity"),
                       ("CON", "constitution"), ("CHA", "charisma")]:
        check(label, int(re.search(rf"^{label} \[ ?(\d+)", text, re.M).group(1)) == o["scores"][key], key)
    if o["exceptional_strength"] is not None:
        check("exceptional strength", re.search(r"^STR \[\d+/(\d+)\]", text, re.M).group(1) ==
              f"{o['exceptional_strength'] % 100:02d}", o["exceptional_strength"])
    saves = re.findall(r"^ [A-Z ,]+:(-?\d+)$", text.split("SAVING THROWS:")[1].split("\n\n")[0], re.M)
    expected = ([o["saving_throws"]["poison"]] if "poison" in o["saving_throws"] else []) + \
        [o["saving_throws"][k] for k in ["paralyze_poison_or_death_magic", "petrify_or_polymorph", "rod_staff_or_wand",
                                         "breath_weapon", "spell"]]
    check("saves", [int(s) for s in saves] == expected, (saves, expected))
    money = dict((k.lower(), int(v)) for k, v in re.findall(r"([A-Z]+):(\d+)", text.split("MONEY:")[1]))
    check("money", money == o["money"], (money, o["money"]))
    check("movement", f"MOVEMENT BASE:{o['movement']['base']}\"({o['movement']['armoured']}\")" in text, o["movement"])
    check("languages", field("LANGUAGES") == ", ".join(o["languages"]), o["languages"])
    check("equipment", field("EQUIPMENT") == ", ".join(o["equipment"]), o["equipment"])
    if o["thief_skills"]:
        block = text.split("THIEVING SKILLS:")[1].split("\n\n")[0]
        shown = [float(v) for v in re.findall(r":(\d+(?:\.\d)?)%", block)]
        check("thief skills", shown == list(o["thief_skills"].values()), (shown, o["thief_skills"]))
    else:
        check("no thief skills", "THIEVING SKILLS:" not in text, o["classes"])
    special = re.search(r"^SPECIAL:((?:\n [^\n]*)*)", text, re.M).group(1)
    check("special", [line[1:] for line in special.splitlines()[1:]] == o["special_abilities"], o["special_abilities"])


AGREE = {"roll": agree_roll, "gems": agree_valuables, "jewellery": agree_valuables, "magic": agree_magic,
         "hoard": agree_hoard, "character": agree_character}

# A few thousand seeded results of every kind, the supplement's included.
RUNS = [
    ["roll", "3D6", "--count", "500", "--seed", "1"],
    ["roll", "20*1D100+5", "--count", "1500", "--seed", "2"],
    ["gems", "20", "--detailed", "--count", "1000", "--seed", "3"],
    ["gems", "1000", "--count", "1000", "--seed", "4"],
    ["jewellery", "20", "--detailed", "--count", "1000", "--seed", "5"],
    ["jewellery", "7", "--count", "1000", "--seed", "6"],
] + [
    ["magic", category, "25", "--count", "150", "--seed", str(10 + i)] + (["--supplement"] if i % 2 else [])
    for i, category in enumerate(["potions", "scrolls", "rings", "rods", "misc-magic", "armour", "swords",
                                  "misc-weapons"] * 2)
] + [
    ["hoard", "A,H,V", "--count", "1000", "--seed", "30"],
    ["hoard", "a,b,c,d,e,f,g,i,j,k,l,m,n,o,p,q,r,s,t,u", "--count", "500", "--seed", "31", "--supplement"],
    ["hoard", "O", "--count", "500", "--seed", "32"],
    ["character", "--count", "1500", "--seed", "40"],
    ["character", "--count", "1500", "--seed", "41", "--supplement"],
]

counted = {}
for args in RUNS:
    objs = objects(args)
    shown = texts(args)
    check(f"{args}: one object per result", len(objs) == len(shown) == int(args[args.index("--count") + 1]),
          (len(objs), len(shown)))
    seed = int(args[args.index("--seed") + 1])
    for i, (o, text) in enumerate(zip(objs, shown)):
        kind = o.get("kind")
        errors = sorted(validators[kind].iter_errors(o), key=lambda e: e.path) if kind in validators else ["no kind"]
        if errors:
            check(f"{args} result {i} against the schema", False, str(errors[0])[:600])
            continue
        counted[kind] = counted.get(kind, 0) + 1
        check("seed", o["seed"] == {"run": seed, "index": i}, o["seed"])
        check("supplement", o["supplement"] == ("--supplement" in args), args)
        check(f"{args} result {i}: the text mode's text", o["text"] == text, (o["text"][:200], text[:200]))
        AGREE[kind](o, text)
    if len(failures) > 20:
        break

for kind in validators:
    check(f"a few thousand {kind} objects", counted.get(kind, 0) >= 2000, counted.get(kind, 0))

# Repeating a result from its seed: the run's seed and the index.
o = objects(["hoard", "A", "--count", "5", "--seed", "77"])[3]
again = objects(["hoard", "A", "--count", str(o["seed"]["index"] + 1), "--seed", str(o["seed"]["run"])])[-1]
check("a result repeats from its seed", again == o, "")

# Code page 437 text goes out as UTF-8 whatever the locale says.
env = dict(os.environ, LANG="C", LC_ALL="C")
r = subprocess.run([PROGRAM, "character", "--seed", "19", "--format", "json"], capture_output=True, env=env)
check("UTF-8 under the C locale", r.stdout.decode("utf-8") is not None and r.returncode == 0, r.stderr)

report(f"ok {counted}", shown=40)
