#!/usr/bin/env python3
"""Checks a JSON Lines file that the page offered for download against the
JSON Schemas in share/talewright: every line one object of KIND that its
kind's schema accepts. Prints each failure; exits 1 on any.
Usage: validate_jsonl.py SCHEMA_DIR KIND FILE"""
import json
import pathlib
import sys

import jsonschema

schema_dir, kind, path = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
store = {}
for p in schema_dir.glob("*.schema.json"):
    schema = json.loads(p.read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    store[schema["$id"]] = schema
schema = store[f"https://talewright.invalid/schema/{kind}.schema.json"]
resolver = jsonschema.RefResolver(schema["$id"], schema, store=store)  # as python3-jsonschema 4.10 has it
validator = jsonschema.Draft202012Validator(schema, resolver=resolver)

failures = 0
lines = pathlib.Path(path).read_text(encoding="utf-8").splitlines()
if not lines:
    print(f"{path}: no objects")
    failures += 1
for number, line in enumerate(lines, 1):
    try:
        obj = json.loads(line)
    except json.JSONDecodeError as e:
        print(f"{path}:{number}: not JSON: {e}")
        failures += 1
        continue
    for error in validator.iter_errors(obj):
        print(f"{path}:{number}: {error.json_path}: {error.message}")
        failures += 1
sys.exit(1 if failures else 0)
