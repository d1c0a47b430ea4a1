#!/usr/bin/python3
"""Converts one packaged model into ONNX.

    convert.py tflite SOURCE.tflite OUT.onnx [--offset START --end END] [--outputs NAME,...]
    convert.py tfjs-facerec MANIFEST.json OUT.onnx
    convert.py tfjs-graph MODEL.json OUT.onnx --recipe NAME

A tfjs graph model is converted by one of the recipes of tfjs_recipes.py, which says what the
network expects and what it gives.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import onnx  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["tflite", "tfjs-facerec", "tfjs-graph"])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--offset", type=int, default=0, help="start of the model inside a packed asset file")
    parser.add_argument("--end", type=int, default=None, help="end of the model inside a packed asset file")
    parser.add_argument("--recipe", help="the recipe of a tfjs graph model (tfjs_recipes.py)")
    parser.add_argument("--outputs", help="the outputs of a tflite model to keep, by name, comma-separated; "
                        "the rest and what only they need are left out")
    args = parser.parse_args()

    name = os.path.splitext(os.path.basename(args.output))[0]
    if args.kind == "tflite":
        import tflite_to_onnx
        with open(args.source, "rb") as f:
            data = f.read()
        data = data[args.offset:args.end]
        model = tflite_to_onnx.convert(data, name, args.outputs.split(",") if args.outputs else None)
    elif args.kind == "tfjs-graph":
        import tfjs_recipes
        model = tfjs_recipes.convert(args.recipe, args.source, name)
    else:
        import tfjs_facerec_to_onnx
        model = tfjs_facerec_to_onnx.convert(args.source, name)
    partial = args.output + ".part"
    onnx.save(model, partial)
    os.replace(partial, args.output)


if __name__ == "__main__":
    main()
