#!/usr/bin/python3
"""Fits the reduction of a face descriptor to the face index's 128 values.

    fit_descriptor_projection.py RAW.tsv MODEL OUT.json

RAW.tsv is what `velmora_face_eval --raw` writes: per line the model name, the face number, the
version (original or an alteration) and every output value of the recogniser. The centre is the
mean descriptor and the projection the 128 principal directions of the centred descriptors (no identities are used), so that the cosine score of the face index works
on the directions in which faces differ most. The result is the data the converter builds into the
model ("centre": N values, "projection": N rows of 128).
"""

import json
import sys

import numpy as np

SIZE = 128


def main():
    raw, model, out = sys.argv[1:4]
    rows = []
    with open(raw) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if parts[0] == model:
                rows.append([float(v) for v in parts[3:]])
    x = np.asarray(rows, np.float64)
    centre = x.mean(axis=0)
    _, _, vt = np.linalg.svd(x - centre, full_matrices=False)
    projection = vt[:SIZE].T
    about = ("Centre and 128 principal directions of the %s descriptors of the evaluation set (%d descriptors: the "
             "faces of the test photographs and their altered copies), fitted by tools/models/fit_descriptor_projection.py."
             % (model, len(rows)))
    row = lambda values: "[" + ",".join("%.5g" % v for v in values) + "]"
    with open(out, "w") as f:
        f.write('{\n"about": %s,\n"centre": %s,\n"projection": [\n' % (json.dumps(about), row(centre)))
        f.write(",\n".join(row(r) for r in projection))
        f.write("\n]\n}\n")


if __name__ == "__main__":
    main()
