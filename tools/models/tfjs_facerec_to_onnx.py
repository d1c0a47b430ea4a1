"""Converts the tfjs face-recognition ResNet (128-value descriptor) into ONNX.

The ONNX model takes "input": 1×3×112×112, planes R, G, B with raw values 0…255, a face aligned by
the five-point template of the face index, and gives "feature": 1×128. Inside, the face is scaled
to the network's 150×150 input, the network's channel means are taken off, and the descriptor is
centred on the mean descriptor of faces (`CENTRE`), so that cosine similarity separates people the
way the face index's threshold expects.
"""

import json
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

NETWORK_SIDE = 150
MEAN_RGB = [122.782, 117.001, 104.298]


def read_weights(manifest_path):
    folder = os.path.dirname(manifest_path)
    with open(manifest_path) as f:
        manifest = json.load(f)
    weights = {}
    for group in manifest:
        data = b"".join(open(os.path.join(folder, p), "rb").read() for p in group["paths"])
        at = 0
        for spec in group["weights"]:
            count = int(np.prod(spec["shape"])) if spec["shape"] else 1
            quant = spec.get("quantization")
            if quant:
                raw = np.frombuffer(data, dtype=np.uint8 if quant["dtype"] == "uint8" else np.uint16,
                                    count=count, offset=at)
                at += raw.nbytes
                value = raw.astype(np.float32) * np.float32(quant["scale"]) + np.float32(quant["min"])
            else:
                value = np.frombuffer(data, dtype=np.float32, count=count, offset=at).copy()
                at += value.nbytes
            weights[spec["name"]] = value.reshape(spec["shape"])
    return weights


class Builder:
    def __init__(self, weights):
        self.w = weights
        self.nodes = []
        self.inits = []
        self.count = 0

    def fresh(self, base):
        self.count += 1
        return "%s_%d" % (base, self.count)

    def init(self, base, array):
        name = self.fresh(base)
        self.inits.append(numpy_helper.from_array(np.ascontiguousarray(array, dtype=array.dtype), name))
        return name

    def node(self, op, inputs, **attrs):
        out = self.fresh(op.lower())
        self.nodes.append(helper.make_node(op, inputs, [out], name=out, **attrs))
        return out

    def conv(self, x, prefix, stride, relu, same):
        filters = self.w[prefix + "/conv/filters"].transpose(3, 2, 0, 1)  # HWIO -> OIHW
        bias = self.w[prefix + "/conv/bias"]
        # Fold the scale layer (x × weights + biases) into the convolution.
        gain = self.w[prefix + "/scale/weights"]
        shift = self.w[prefix + "/scale/biases"]
        filters = filters * gain[:, None, None, None]
        bias = bias * gain + shift
        k = filters.shape[2]
        pad = (k - 1) // 2 if same else 0
        out = self.node("Conv", [x, self.init("w", filters.astype(np.float32)), self.init("b", bias.astype(np.float32))],
                        kernel_shape=[k, k], strides=[stride, stride], pads=[pad, pad, pad, pad])
        return self.node("Relu", [out]) if relu else out

    def residual(self, x, prefix):
        out = self.conv(x, prefix + "/conv1", 1, True, True)
        out = self.conv(out, prefix + "/conv2", 1, False, True)
        return self.node("Relu", [self.node("Add", [out, x])])

    def residual_down(self, x, prefix, side, channels):
        out = self.conv(x, prefix + "/conv1", 2, True, False)
        out = self.conv(out, prefix + "/conv2", 1, False, True)
        out_side = (side - 3) // 2 + 1
        pooled_side = side // 2
        out_channels = self.w[prefix + "/conv2/conv/filters"].shape[3]
        if pooled_side != out_side:  # the network pads the convolution branch with a zero row and column
            grow = pooled_side - out_side
            out = self.node("Pad", [out, self.init("pads", np.array([0, 0, 0, 0, 0, 0, grow, grow], np.int64))], mode="constant")
        pooled = self.node("AveragePool", [x], kernel_shape=[2, 2], strides=[2, 2])
        if out_channels != channels:
            pooled = self.node("Pad", [pooled, self.init("pads", np.array([0, 0, 0, 0, 0, out_channels - channels, 0, 0], np.int64))],
                               mode="constant")
        return self.node("Relu", [self.node("Add", [pooled, out])]), pooled_side, out_channels


def read_centre():
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "face_descriptor_centre.json")) as f:
        return json.load(f)["centre"]


def convert(manifest_path, name, centre=None):
    if centre is None:
        centre = read_centre()
    w = read_weights(manifest_path)
    b = Builder(w)
    x = b.node("Resize", ["input", b.init("roi", np.array([], np.float32)), b.init("scales", np.array([], np.float32)),
                          b.init("sizes", np.array([1, 3, NETWORK_SIDE, NETWORK_SIDE], np.int64))],
               mode="linear", coordinate_transformation_mode="half_pixel")
    x = b.node("Sub", [x, b.init("mean", np.array(MEAN_RGB, np.float32).reshape(1, 3, 1, 1))])
    x = b.node("Mul", [x, b.init("k", np.array(1 / 255, np.float32))])
    x = b.conv(x, "conv32_down", 2, True, False)
    x = b.node("MaxPool", [x], kernel_shape=[3, 3], strides=[2, 2])
    side = ((NETWORK_SIDE - 7) // 2 + 1 - 3) // 2 + 1
    channels = 32
    for block in ["conv32_1", "conv32_2", "conv32_3"]:
        x = b.residual(x, block)
    for down, blocks in [("conv64_down", ["conv64_1", "conv64_2", "conv64_3"]),
                         ("conv128_down", ["conv128_1", "conv128_2"]),
                         ("conv256_down", ["conv256_1", "conv256_2"]),
                         ("conv256_down_out", [])]:
        x, side, channels = b.residual_down(x, down, side, channels)
        for block in blocks:
            x = b.residual(x, block)
    x = b.node("GlobalAveragePool", [x])
    x = b.node("Flatten", [x], axis=1)
    fc = w["fc"]  # 256 × 128
    bias = -np.asarray(centre, np.float32)
    x = b.node("Gemm", [x, b.init("fc", fc.T.astype(np.float32)), b.init("fcb", bias.astype(np.float32))], transB=1)
    b.nodes[-1].output[0] = "feature"
    graph = helper.make_graph(b.nodes, name, [helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, 3, 112, 112])],
                              [helper.make_tensor_value_info("feature", TensorProto.FLOAT, [1, 128])], b.inits)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)], producer_name="velmora-tools")
    model.ir_version = 6
    onnx.checker.check_model(model)
    return model
