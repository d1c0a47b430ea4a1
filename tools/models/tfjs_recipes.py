"""What the app's converted tfjs graph models are made of: which network, what goes in, what comes out.

"faceres-recognizer": the face index's descriptor (face_recognizer.onnx). In: "input" 1×3×112×112, R, G, B
raw 0…255, a face aligned by the face index template. The network is a MobileNet trained on VGGFace2
that expects 224 × 224 B, G, R with the ImageNet channel means taken off; its 1024 pooled features
are centred and projected onto 128 values by faceres_projection.json (fitted by
fit_descriptor_projection.py on the evaluation set of bench/analysis/FaceEval.cpp). Out: "feature" 1×128.

"faceres-classifier": the face classifier's model (face_classifier.onnx), the same network's heads.
In: "input" 1×3×224×224, R, G, B raw 0…255, the face crop stretched over it. Out: "gender" 1×2 (man,
woman) and "age" 1×9, the probabilities of the age bands 0–2, 3–9, 10–19, 20–29, 30–39, 40–49,
50–59, 60–69 and 70 or more, summed from the network's distribution over the ages 0…99.
"""

import json
import os

import numpy as np

import tfjs_graph_to_onnx

HERE = os.path.dirname(os.path.abspath(__file__))
BGR = [[0, 0, 1], [0, 1, 0], [1, 0, 0]]
IMAGENET_BGR_MEANS = [-103.939, -116.779, -123.68]
AGE_BANDS = [0, 3, 10, 20, 30, 40, 50, 60, 70, 100]


def age_bands():
    bands = np.zeros((100, 9), np.float32)
    for band in range(9):
        bands[AGE_BANDS[band]:AGE_BANDS[band + 1], band] = 1
    return bands


def convert(recipe, model_path, name):
    if recipe == "faceres-recognizer":
        with open(os.path.join(HERE, "faceres_projection.json")) as f:
            reduction = json.load(f)
        return tfjs_graph_to_onnx.convert(model_path, name, "global_pooling/Mean", 112, 1, IMAGENET_BGR_MEANS, "feature",
                                          mix=BGR, centre=reduction["centre"], projection=reduction["projection"])
    if recipe == "faceres-classifier":
        # The network's gender output is the probability of a man.
        return tfjs_graph_to_onnx.convert(model_path, name, "gender_pred/Sigmoid", 224, 1, IMAGENET_BGR_MEANS, "gender",
                                          mix=BGR, projection=[[1, -1]], bias=[0, 1],
                                          extra_outputs=[("age_pred/Softmax", "age", {"projection": age_bands()})])
    raise ValueError("unknown recipe " + str(recipe))
