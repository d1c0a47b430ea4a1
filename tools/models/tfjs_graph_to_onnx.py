"""Converts a tfjs graph model (model.json and its weight files) into ONNX.

The tfjs graph is NHWC; the ONNX graph is NCHW. Four-dimensional tensors are kept NCHW (convolutions,
pools, channel-wise arithmetic) and turned back to NHWC order only where the graph flattens them,
so flattened values keep the network's own order. SAME padding is written out as explicit pads.

`front` puts the app's input in front of the network: an NCHW "input" of `side` × `side` raw 0…255
values (R, G, B), resized to the network's side, multiplied by `scale` and shifted by `offset`
(per channel or one value), after an optional channel `mix` (rows of weights of R, G, B: one row
for a grey plane, a permutation for B, G, R). The named network output
becomes `output_name`, optionally with `centre` taken off and multiplied by `projection`
(network values × output values).
"""

import base64
import json
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper


def read_graph(model_path):
    folder = os.path.dirname(model_path)
    with open(model_path) as f:
        model = json.load(f)
    weights = {}
    for group in model["weightsManifest"]:
        data = b"".join(open(os.path.join(folder, p), "rb").read() for p in group["paths"])
        at = 0
        for spec in group["weights"]:
            count = int(np.prod(spec["shape"])) if spec["shape"] else 1
            quant = spec.get("quantization")
            if quant and quant["dtype"] == "float16":
                raw = np.frombuffer(data, dtype=np.float16, count=count, offset=at)
                at += raw.nbytes
                value = raw.astype(np.float32)
            elif quant:
                raw = np.frombuffer(data, dtype=np.uint8 if quant["dtype"] == "uint8" else np.uint16, count=count, offset=at)
                at += raw.nbytes
                value = raw.astype(np.float32) * np.float32(quant["scale"]) + np.float32(quant["min"])
            else:
                dtype = {"float32": np.float32, "int32": np.int32}[spec["dtype"]]
                value = np.frombuffer(data, dtype=dtype, count=count, offset=at).copy()
                at += value.nbytes
            weights[spec["name"]] = value.reshape(spec["shape"])
    return model["modelTopology"]["node"], weights


def attr(node, key, default=None):
    a = node.get("attr", {}).get(key)
    if a is None:
        return default
    if "s" in a:
        return base64.b64decode(a["s"]).decode()
    if "list" in a:
        lst = a["list"]
        if "i" in lst:
            return [int(v) for v in lst["i"]]
        if "s" in lst:
            return [base64.b64decode(v).decode() for v in lst["s"]]
        if "f" in lst:
            return [float(v) for v in lst["f"]]
        return []
    if "i" in a:
        return int(a["i"])
    if "f" in a:
        return float(a["f"])
    if "b" in a:
        return bool(a["b"])
    return default


def same_pads(size, kernel, stride, dilation=1):
    out = (size + stride - 1) // stride
    total = max((out - 1) * stride + (kernel - 1) * dilation + 1 - size, 0)
    return total // 2, total - total // 2


class Converter:
    def __init__(self, nodes, weights):
        self.by_name = {n["name"]: n for n in nodes}
        self.order = nodes
        self.w = weights
        self.nodes = []
        self.inits = []
        self.count = 0
        self.values = {}  # tf name -> (onnx name, shape, layout) ; layout "nchw" or "tf"
        self.consts = {}

    def fresh(self, base):
        self.count += 1
        return "%s_%d" % (base.replace("/", "_"), self.count)

    def init(self, base, array):
        name = self.fresh(base)
        self.inits.append(numpy_helper.from_array(np.ascontiguousarray(array), name))
        return name

    def node(self, op, inputs, **attrs):
        out = self.fresh(op.lower())
        self.nodes.append(helper.make_node(op, inputs, [out], name=out, **attrs))
        return out

    # Inputs -------------------------------------------------------------------------------------

    def const_value(self, name):
        name = name.split(":")[0]
        if name in self.consts:
            return self.consts[name]
        node = self.by_name.get(name)
        if node is not None and node["op"] == "Identity":
            return self.const_value(node["input"][0])
        return self.w.get(name)

    def input(self, ref):
        name = ref.split(":")[0]
        if name in self.values:
            return self.values[name]
        raise KeyError("unconverted input " + ref)

    def operand(self, ref, like):
        """A tensor input, or a constant shaped to broadcast against `like` (onnx name, shape, layout)."""
        name = ref.split(":")[0]
        if name in self.values:
            return self.values[name]
        value = self.const_value(name)
        if value is None:
            raise KeyError("missing constant " + ref)
        value = np.asarray(value, np.float32)
        if like[2] == "nchw":
            if value.ndim == 4:
                value = value.transpose(0, 3, 1, 2)
            elif value.ndim == 1 and value.size == like[1][1] and value.size > 1:
                value = value.reshape(1, -1, 1, 1)
            elif value.ndim == 3:
                value = value.transpose(2, 0, 1)[None]
        return self.init("c", value), list(value.shape), like[2]

    # Ops ----------------------------------------------------------------------------------------

    def conv(self, n, depthwise):
        x, shape, layout = self.input(n["input"][0])
        assert layout == "nchw"
        kernel = np.asarray(self.const_value(n["input"][1]), np.float32)  # HWIO, or HW C M for depthwise
        kh, kw = kernel.shape[0], kernel.shape[1]
        if depthwise:
            c, m = kernel.shape[2], kernel.shape[3]
            filters = kernel.transpose(2, 3, 0, 1).reshape(c * m, 1, kh, kw)
            group = c
        else:
            filters = kernel.transpose(3, 2, 0, 1)
            group = 1
        strides = attr(n, "strides", [1, 1, 1, 1])
        dil = attr(n, "dilations", [1, 1, 1, 1])
        sh, sw, dh, dw = strides[1], strides[2], dil[1], dil[2]
        ih, iw = shape[2], shape[3]
        if attr(n, "padding") == "SAME":
            top, bottom = same_pads(ih, kh, sh, dh)
            left, right = same_pads(iw, kw, sw, dw)
        else:
            top = bottom = left = right = 0
        oh = (ih + top + bottom - (kh - 1) * dh - 1) // sh + 1
        ow = (iw + left + right - (kw - 1) * dw - 1) // sw + 1
        inputs = [x, self.init("w", filters.astype(np.float32))]
        fused = attr(n, "fused_ops", []) or []
        extra = n["input"][2:]
        if fused and fused[0] == "BiasAdd":
            inputs.append(self.init("b", np.asarray(self.const_value(extra[0]), np.float32).reshape(-1)))
        out = self.node("Conv", inputs, kernel_shape=[kh, kw], strides=[sh, sw], dilations=[dh, dw],
                        pads=[top, left, bottom, right], group=group)
        value = (out, [shape[0], filters.shape[0], oh, ow], "nchw")
        return self.activations(value, fused[1:], extra[1:])

    def activations(self, value, ops, extra):
        out, shape, layout = value
        for op in ops:
            if op == "Relu":
                out = self.node("Relu", [out])
            elif op == "Relu6":
                out = self.node("Clip", [out, self.init("lo", np.array(0, np.float32)), self.init("hi", np.array(6, np.float32))])
            elif op == "Prelu":
                alpha = np.asarray(self.const_value(extra[0]), np.float32)
                if layout == "nchw":
                    alpha = alpha.reshape(-1, 1, 1)
                out = self.node("PRelu", [out, self.init("alpha", alpha)])
            elif op == "Elu":
                out = self.node("Elu", [out])
            else:
                raise NotImplementedError("fused " + op)
        return out, shape, layout

    def pool(self, n, kind):
        x, shape, layout = self.input(n["input"][0])
        ks = attr(n, "ksize")
        st = attr(n, "strides")
        kh, kw, sh, sw = ks[1], ks[2], st[1], st[2]
        ih, iw = shape[2], shape[3]
        if attr(n, "padding") == "SAME":
            top, bottom = same_pads(ih, kh, sh)
            left, right = same_pads(iw, kw, sw)
        else:
            top = bottom = left = right = 0
        oh = (ih + top + bottom - kh) // sh + 1
        ow = (iw + left + right - kw) // sw + 1
        attrs = dict(kernel_shape=[kh, kw], strides=[sh, sw], pads=[top, left, bottom, right])
        if kind == "AveragePool":
            attrs["count_include_pad"] = 0
        return self.node(kind, [x], **attrs), [shape[0], shape[1], oh, ow], "nchw"

    def binary(self, n, op):
        a_ref, b_ref = n["input"][0], n["input"][1]
        a_is = a_ref.split(":")[0] in self.values
        b_is = b_ref.split(":")[0] in self.values
        if not a_is and not b_is:
            self.consts[n["name"]] = self.fold(op, self.const_value(a_ref), self.const_value(b_ref))
            return None
        like = self.input(a_ref) if a_is else self.input(b_ref)
        a = self.operand(a_ref, like)
        b = self.operand(b_ref, like)
        if op in ("Max", "Min") and a_is != b_is:
            # OpenCV's Max and Min take no constant: max(x, c) = relu(x − c) + c, min(x, c) = c − relu(c − x).
            x, c = (a, b) if a_is else (b, a)
            if op == "Max":
                return self.node("Add", [self.node("Relu", [self.node("Sub", [x[0], c[0]])]), c[0]]), like[1], like[2]
            return self.node("Sub", [c[0], self.node("Relu", [self.node("Sub", [c[0], x[0]])])]), like[1], like[2]
        shape = list(np.broadcast_shapes(tuple(a[1]), tuple(b[1])))
        return self.node(op, [a[0], b[0]]), shape, like[2]

    @staticmethod
    def fold(op, a, b):
        a, b = np.asarray(a), np.asarray(b)
        return {"Add": a + b, "Sub": a - b, "Mul": a * b, "Div": a / b, "Max": np.maximum(a, b), "Min": np.minimum(a, b)}[op]

    def to_tf(self, value):
        out, shape, layout = value
        if layout == "nchw":
            out = self.node("Transpose", [out], perm=[0, 2, 3, 1])
            shape = [shape[0], shape[2], shape[3], shape[1]]
        return out, shape, "tf"

    def reshape(self, n):
        value = self.to_tf(self.input(n["input"][0]))
        target = [int(v) for v in np.asarray(self.const_value(n["input"][1])).reshape(-1)]
        total = int(np.prod(value[1]))
        if -1 in target:
            known = int(np.prod([t for t in target if t != -1]))
            target = [total // known if t == -1 else t for t in target]
        return self.node("Reshape", [value[0], self.init("shape", np.array(target, np.int64))]), target, "tf"

    def squeeze(self, n):
        value = self.to_tf(self.input(n["input"][0]))
        dims = attr(n, "squeeze_dims", []) or [i for i, d in enumerate(value[1]) if d == 1]
        target = [d for i, d in enumerate(value[1]) if i not in dims]
        return self.node("Reshape", [value[0], self.init("shape", np.array(target, np.int64))]), target, "tf"

    def reduce(self, n, op):
        x, shape, layout = self.input(n["input"][0])
        axes = [int(v) for v in np.asarray(self.const_value(n["input"][1])).reshape(-1)]
        axes = [a % len(shape) for a in axes]
        keep = attr(n, "keep_dims", False)
        if layout == "nchw":
            nchw = {0: 0, 1: 2, 2: 3, 3: 1}
            onnx_axes = [nchw[a] for a in axes]
            if not keep:
                out = self.node(op, [x], axes=onnx_axes, keepdims=1)
                # The remaining axes in tf order: drop the reduced ones, then reshape.
                tf_shape = [shape[0], shape[2], shape[3], shape[1]]
                target = [d for i, d in enumerate(tf_shape) if i not in axes]
                if len(target) == 4:
                    return out, [1] * 4, "nchw"
                kept = [a for a in range(4) if a not in axes]
                if kept in ([0, 3], [0]) or all(tf_shape[a] == 1 for a in kept[1:-1]):
                    return self.node("Reshape", [out, self.init("shape", np.array(target, np.int64))]), target, "tf"
                out = self.to_tf((out, [shape[0], shape[1] if 3 not in axes else 1, 1 if 1 in axes else shape[2],
                                        1 if 2 in axes else shape[3]], "nchw"))[0]
                return self.node("Reshape", [out, self.init("shape", np.array(target, np.int64))]), target, "tf"
            new = list(shape)
            for a in onnx_axes:
                new[a] = 1
            return self.node(op, [x], axes=onnx_axes, keepdims=1), new, "nchw"
        new = [1 if i in axes else d for i, d in enumerate(shape)] if keep else [d for i, d in enumerate(shape) if i not in axes]
        return self.node(op, [x], axes=axes, keepdims=1 if keep else 0), new, "tf"

    def matmul(self, n):
        x, shape, layout = self.to_tf(self.input(n["input"][0]))
        kernel = np.asarray(self.const_value(n["input"][1]), np.float32)
        if attr(n, "transpose_b", False):
            kernel = kernel.T
        inputs = [x, self.init("fc", kernel.T.copy())]
        fused = attr(n, "fused_ops", []) or []
        extra = n["input"][2:]
        if fused and fused[0] == "BiasAdd":
            inputs.append(self.init("fcb", np.asarray(self.const_value(extra[0]), np.float32).reshape(-1)))
        else:
            inputs.append(self.init("fcb", np.zeros(kernel.shape[1], np.float32)))
        out = self.node("Gemm", inputs, transB=1)
        return self.activations((out, [shape[0], kernel.shape[1]], "tf"), fused[1:] if fused else [], extra[1:])

    def pad(self, n):
        x, shape, layout = self.input(n["input"][0])
        pads = np.asarray(self.const_value(n["input"][1]), np.int64).reshape(-1, 2)
        order = [0, 3, 1, 2] if layout == "nchw" else list(range(len(shape)))
        onnx_pads = [int(pads[a][0]) for a in order] + [int(pads[a][1]) for a in order]
        new = [shape[i] + onnx_pads[i] + onnx_pads[i + len(shape)] for i in range(len(shape))]
        return self.node("Pad", [x, self.init("pads", np.array(onnx_pads, np.int64))], mode="constant"), new, layout

    def softmax(self, n):
        x, shape, layout = self.to_tf(self.input(n["input"][0]))
        return self.node("Softmax", [x], axis=len(shape) - 1), shape, layout

    def concat(self, n):
        refs = n["input"][:-1]
        axis = int(np.asarray(self.const_value(n["input"][-1])))
        values = [self.to_tf(self.input(r)) for r in refs]
        axis %= len(values[0][1])
        shape = list(values[0][1])
        shape[axis] = sum(v[1][axis] for v in values)
        return self.node("Concat", [v[0] for v in values], axis=axis), shape, "tf"

    def strided_slice(self, n):
        x, shape, layout = self.to_tf(self.input(n["input"][0]))
        begin = np.asarray(self.const_value(n["input"][1])).reshape(-1)
        end = np.asarray(self.const_value(n["input"][2])).reshape(-1)
        strides = np.asarray(self.const_value(n["input"][3])).reshape(-1)
        bm, em = attr(n, "begin_mask", 0), attr(n, "end_mask", 0)
        shrink = attr(n, "shrink_axis_mask", 0)
        if attr(n, "ellipsis_mask", 0) or attr(n, "new_axis_mask", 0):
            raise NotImplementedError("StridedSlice masks")
        starts, ends, axes, steps, new = [], [], [], [], []
        for i in range(len(begin)):
            b = 0 if bm & (1 << i) else int(begin[i])
            e = shape[i] if em & (1 << i) else int(end[i])
            if shrink & (1 << i):
                e = b + 1
            b, e = (b % shape[i], e if e > 0 else e % shape[i]) if b < 0 or e < 0 else (b, e)
            e = min(e, shape[i])
            starts.append(b), ends.append(e), axes.append(i), steps.append(int(strides[i]))
        out = self.node("Slice", [x, self.init("st", np.array(starts, np.int64)), self.init("en", np.array(ends, np.int64)),
                                  self.init("ax", np.array(axes, np.int64)), self.init("sp", np.array(steps, np.int64))])
        sliced = [(ends[i] - starts[i] + steps[i] - 1) // steps[i] for i in range(len(begin))] + shape[len(begin):]
        target = [d for i, d in enumerate(sliced) if not (i < len(begin) and shrink & (1 << i))]
        if target != sliced:
            out = self.node("Reshape", [out, self.init("shape", np.array(target, np.int64))])
        return out, target, "tf"

    def expand_dims(self, n):
        x, shape, layout = self.to_tf(self.input(n["input"][0]))
        axis = int(np.asarray(self.const_value(n["input"][1])).reshape(-1)[0])
        axis %= len(shape) + 1
        target = shape[:axis] + [1] + shape[axis:]
        return self.node("Reshape", [x, self.init("shape", np.array(target, np.int64))]), target, "tf"

    def unary(self, n, op):
        x, shape, layout = self.input(n["input"][0])
        if op == "Square":
            return self.node("Mul", [x, x]), shape, layout
        if op == "Rsqrt":
            return self.node("Reciprocal", [self.node("Sqrt", [x])]), shape, layout
        return self.node(op, [x]), shape, layout

    def convert_node(self, n):
        op = n["op"]
        simple = {"Add": "Add", "AddV2": "Add", "BiasAdd": "Add", "Sub": "Sub", "Mul": "Mul", "RealDiv": "Div",
                  "Maximum": "Max", "Minimum": "Min"}
        if op in ("Const", "Placeholder", "NoOp"):
            return None
        if op == "Identity":
            ref = n["input"][0].split(":")[0]
            if ref in self.values:
                return self.values[ref]
            return None
        if op in ("Conv2D", "_FusedConv2D"):
            return self.conv(n, False)
        if op in ("DepthwiseConv2dNative", "FusedDepthwiseConv2dNative"):
            return self.conv(n, True)
        if op == "MaxPool":
            return self.pool(n, "MaxPool")
        if op == "AvgPool":
            return self.pool(n, "AveragePool")
        if op in simple:
            return self.binary(n, simple[op])
        if op in ("Relu", "Sigmoid", "Tanh", "Abs", "Square", "Rsqrt", "Exp", "Sqrt"):
            return self.unary(n, op)
        if op == "Relu6":
            x, shape, layout = self.input(n["input"][0])
            return self.node("Clip", [x, self.init("lo", np.array(0, np.float32)), self.init("hi", np.array(6, np.float32))]), shape, layout
        if op == "Reshape":
            return self.reshape(n)
        if op == "Squeeze":
            return self.squeeze(n)
        if op == "Mean":
            return self.reduce(n, "ReduceMean")
        if op == "Sum":
            return self.reduce(n, "ReduceSum")
        if op == "Max":
            return self.reduce(n, "ReduceMax")
        if op in ("MatMul", "_FusedMatMul"):
            return self.matmul(n)
        if op == "Pad":
            return self.pad(n)
        if op == "Softmax":
            return self.softmax(n)
        if op == "ConcatV2":
            return self.concat(n)
        if op == "StridedSlice":
            return self.strided_slice(n)
        if op == "ExpandDims":
            return self.expand_dims(n)
        raise NotImplementedError(op)

    def front(self, placeholder, network_side, channels, side, scale, offset, mix):
        x = "input"
        if side != network_side:
            x = self.node("Resize", [x, self.init("roi", np.array([], np.float32)), self.init("scales", np.array([], np.float32)),
                                     self.init("sizes", np.array([1, 3, network_side, network_side], np.int64))],
                          mode="linear", coordinate_transformation_mode="half_pixel")
        if mix is not None:  # channels of the network from R, G, B: a grey plane or another order
            m = np.asarray(mix, np.float32)
            x = self.node("Conv", [x, self.init("mix", m.reshape(m.shape[0], 3, 1, 1))], kernel_shape=[1, 1])
        x = self.node("Mul", [x, self.init("scale", np.asarray(scale, np.float32).reshape(1, -1, 1, 1))])
        x = self.node("Add", [x, self.init("offset", np.asarray(offset, np.float32).reshape(1, -1, 1, 1))])
        self.values[placeholder] = (x, [1, channels, network_side, network_side], "nchw")

    def run(self, output):
        target = output.split(":")[0]
        for n in self.order:
            if n["name"] in self.values:
                continue
            value = self.convert_node(n)
            if value is not None:
                self.values[n["name"]] = value
            if n["name"] == target:
                break
        return self.to_tf(self.values[target])


def convert(model_path, name, output, side, scale, offset, output_name, mix=None, centre=None, projection=None, bias=None,
            extra_outputs=()):
    """extra_outputs: (network output, output name, {"centre", "projection", "bias"}) for further outputs."""
    nodes, weights = read_graph(model_path)
    placeholder = next(n for n in nodes if n["op"] == "Placeholder")
    dims = [int(d["size"]) for d in placeholder["attr"]["shape"]["shape"]["dim"]]
    network_side, channels = dims[1], dims[3]
    c = Converter(nodes, weights)
    c.front(placeholder["name"], network_side, channels, side, scale, offset, mix)
    outputs = []
    main = (output, output_name, {"centre": centre, "projection": projection, "bias": bias})
    for out_ref, out_name, post in [main] + list(extra_outputs):
        x, shape, _ = c.run(out_ref)
        width = int(np.prod(shape[1:]))
        if len(shape) != 2:
            x = c.node("Reshape", [x, c.init("shape", np.array([1, width], np.int64))])
        if post.get("centre") is not None:
            x = c.node("Sub", [x, c.init("centre", np.asarray(post["centre"], np.float32).reshape(1, -1))])
        if post.get("projection") is not None:
            p = np.asarray(post["projection"], np.float32)
            b = np.zeros(p.shape[1], np.float32) if post.get("bias") is None else np.asarray(post["bias"], np.float32)
            x = c.node("Gemm", [x, c.init("projection", p.T.copy()), c.init("bias", b)], transB=1)
            width = p.shape[1]
        c.nodes.append(helper.make_node("Identity", [x], [out_name], name=out_name))
        outputs.append(helper.make_tensor_value_info(out_name, TensorProto.FLOAT, [1, width]))
    graph = helper.make_graph(c.nodes, name, [helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, 3, side, side])],
                              outputs, c.inits)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)], producer_name="velmora-tools")
    model.ir_version = 6
    onnx.checker.check_model(model)
    return model
