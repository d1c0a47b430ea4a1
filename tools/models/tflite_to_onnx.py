"""Converts a float TFLite model (fp16 weights allowed) into an ONNX graph that OpenCV's dnn reads.

Activations of four axes run in NCHW; the model's input becomes 1×3×H×W and four-axis outputs
come out NCHW as well. Rules that keep OpenCV 4.6 happy: fp16 weights are dequantised into fp32
initialisers, weights are transposed from NHWC, SAME padding is written out as explicit pads,
RELU6 is a Clip to [0, 6] with its bounds as attributes (OpenCV 4.6 reads no other form; the
graph is checked with them as inputs, opset 11's form, before they move), hard-swish is built
from two ReLUs (relu(x + 3) − relu(x − 3)), and MediaPipe's custom transposed convolution
becomes ConvTranspose.

OpenCV fuses a convolution with the activation or residual Add that follows it only when nothing
stands between them, so no Identity node is written. These forms give the same floats as the
earlier ones (a Clip to [0, 6] equals relu(x) − relu(x − 6) exactly: x − 6 is exact below 2^25).
A zero Pad is not folded into the convolution that reads it: OpenCV then picks another depthwise
kernel, whose sums round differently.
"""

import struct

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

from tflite_reader import Model, Table

OPSET = 11
NHWC_TO_NCHW_AXIS = {0: 0, 1: 2, 2: 3, 3: 1}


def same_pads(size, kernel, stride, dilation=1):
    out = -(-size // stride)
    total = max((out - 1) * stride + (kernel - 1) * dilation + 1 - size, 0)
    return total // 2, total - total // 2


class Converter:
    def __init__(self, model):
        self.m = model
        self.nodes = []
        self.inits = []
        self.consts = {}  # tensor index -> numpy array (weights, folded dequantised values)
        self.nchw = set()  # tensor indices held as NCHW activations
        self.counter = 0
        for t in model.tensors:
            if t.data is not None:
                self.consts[t.index] = t.data

    # -- helpers -------------------------------------------------------------------------------
    def fresh(self, base):
        self.counter += 1
        return "%s__%d" % (base, self.counter)

    def name(self, index):
        return self.m.tensors[index].name + "__t%d" % index

    def shape(self, index):
        return self.m.tensors[index].shape

    def init(self, base, array):
        n = self.fresh(base)
        self.inits.append(numpy_helper.from_array(np.ascontiguousarray(array), n))
        return n

    def node(self, op, inputs, outputs, **attrs):
        self.nodes.append(helper.make_node(op, inputs, outputs, name=self.fresh(op), **attrs))

    def const(self, index):
        value = self.consts.get(index)
        if value is None:
            raise ValueError("tensor %s is not constant" % self.m.tensors[index].name)
        return value.astype(np.float32) if value.dtype in (np.float16, np.float64) else value

    def activation_input(self, index):
        """The ONNX name of an activation; constants become initialisers in NCHW broadcast form."""
        if index in self.consts:
            value = self.const(index).astype(np.float32)
            if value.ndim >= 1 and value.size > 1:
                value = value.reshape(-1, 1, 1) if value.ndim <= 3 or value.shape[:3] == (1, 1, 1) else value.transpose(0, 3, 1, 2)
            return self.init("c", value)
        return self.name(index)

    def fused(self, out_name, activation, final):
        """Applies a fused activation to out_name, writing final."""
        if activation == 0:
            self.node("Identity", [out_name], [final])
        elif activation == 1:
            self.node("Relu", [out_name], [final])
        elif activation == 3:
            self.clip6(out_name, final)
        elif activation == 4:
            self.node("Tanh", [out_name], [final])
        else:
            raise ValueError("fused activation %d" % activation)

    def clip6(self, x, final):
        self.node("Clip", [x, self.init("min", np.array(0.0, np.float32)), self.init("max", np.array(6.0, np.float32))],
                  [final])

    def relu6(self, x, final, shift=0.0):
        """relu(x + shift) − relu(x + shift − 6): hard-swish's gate. Not a Clip of x + shift, which
        differs in the last bit where x + shift rounds."""
        a = self.fresh("r6a")
        b = self.fresh("r6b")
        c = self.fresh("r6c")
        d = self.fresh("r6d")
        self.node("Add", [x, self.init("k", np.array(shift, np.float32))], [a])
        self.node("Relu", [a], [b])
        self.node("Add", [x, self.init("k", np.array(shift - 6.0, np.float32))], [c])
        self.node("Relu", [c], [d])
        self.node("Sub", [b, d], [final])

    # -- operators -----------------------------------------------------------------------------
    def conv(self, op, depthwise):
        o = op.options
        x, w, b = op.inputs[0], op.inputs[1], op.inputs[2] if len(op.inputs) > 2 else -1
        weight = self.const(w)  # OHWI, or 1HW(C×M) for depthwise
        _, ih, iw, ic = self.shape(x)
        if depthwise:
            stride_w, stride_h = o.scalar(1, "i", 1), o.scalar(2, "i", 1)
            activation = o.scalar(4, "b")
            dil_w, dil_h = o.scalar(5, "i", 1), o.scalar(6, "i", 1)
            kh, kw = weight.shape[1], weight.shape[2]
            weight = weight.transpose(3, 0, 1, 2)  # (C×M)×1×H×W
            group = ic
        else:
            stride_w, stride_h = o.scalar(1, "i", 1), o.scalar(2, "i", 1)
            activation = o.scalar(3, "b")
            dil_w, dil_h = o.scalar(4, "i", 1), o.scalar(5, "i", 1)
            kh, kw = weight.shape[1], weight.shape[2]
            weight = weight.transpose(0, 3, 1, 2)
            group = 1
        padding = o.scalar(0, "b")
        if padding == 0:  # SAME
            top, bottom = same_pads(ih, kh, stride_h, dil_h)
            left, right = same_pads(iw, kw, stride_w, dil_w)
        else:
            top = bottom = left = right = 0
        inputs = [self.name(x), self.init("w", weight)]
        if b >= 0:
            inputs.append(self.init("b", self.const(b).astype(np.float32)))
        raw = self.fresh("conv")
        self.node("Conv", inputs, [raw], kernel_shape=[kh, kw], strides=[stride_h, stride_w],
                  dilations=[dil_h, dil_w], pads=[top, left, bottom, right], group=group)
        self.fused(raw, activation, self.name(op.outputs[0]))

    def transpose_conv_bias(self, op):
        padding, stride_w, stride_h = struct.unpack_from("<iii", op.custom_options, 0)
        x, w, b = op.inputs
        weight = self.const(w).transpose(3, 0, 1, 2)  # OHWI -> IOHW
        kh, kw = weight.shape[2], weight.shape[3]
        _, ih, iw, _ = self.shape(x)
        _, oh, ow, _ = self.shape(op.outputs[0])
        full_h = (ih - 1) * stride_h + kh
        full_w = (iw - 1) * stride_w + kw
        th, tw = max(full_h - oh, 0), max(full_w - ow, 0)
        pads = [th // 2, tw // 2, th - th // 2, tw - tw // 2]
        self.node("ConvTranspose", [self.name(x), self.init("w", weight), self.init("b", self.const(b))],
                  [self.name(op.outputs[0])], kernel_shape=[kh, kw], strides=[stride_h, stride_w], pads=pads)

    def pool(self, op, kind):
        o = op.options
        padding = o.scalar(0, "b")
        stride_w, stride_h = o.scalar(1, "i", 1), o.scalar(2, "i", 1)
        fw, fh = o.scalar(3, "i", 1), o.scalar(4, "i", 1)
        activation = o.scalar(5, "b")
        _, ih, iw, _ = self.shape(op.inputs[0])
        if padding == 0:
            top, bottom = same_pads(ih, fh, stride_h)
            left, right = same_pads(iw, fw, stride_w)
        else:
            top = bottom = left = right = 0
        raw = self.fresh("pool")
        if kind == "AveragePool" and fh == ih and fw == iw and top + bottom + left + right == 0:
            self.node("GlobalAveragePool", [self.name(op.inputs[0])], [raw])
        else:
            attrs = dict(kernel_shape=[fh, fw], strides=[stride_h, stride_w], pads=[top, left, bottom, right])
            if kind == "AveragePool":
                attrs["count_include_pad"] = 0
            self.node(kind, [self.name(op.inputs[0])], [raw], **attrs)
        self.fused(raw, activation, self.name(op.outputs[0]))

    def binary(self, op, onnx_op):
        activation = op.options.scalar(0, "b") if op.options else 0
        raw = self.fresh(onnx_op)
        self.node(onnx_op, [self.activation_input(i) for i in op.inputs], [raw])
        self.fused(raw, activation, self.name(op.outputs[0]))

    def pad(self, op):
        pads = self.const(op.inputs[1]).astype(np.int64)  # 4×2, NHWC
        order = [0, 3, 1, 2]
        onnx_pads = [int(pads[a][0]) for a in order] + [int(pads[a][1]) for a in order]
        self.node("Pad", [self.name(op.inputs[0]), self.init("pads", np.array(onnx_pads, np.int64))],
                  [self.name(op.outputs[0])], mode="constant")

    def resize(self, op):
        o = op.options
        align = o.scalar(2, "B") if o else 0
        half = o.scalar(3, "B") if o else 0
        mode = "align_corners" if align else ("half_pixel" if half else "asymmetric")
        n, h, w, c = self.shape(op.outputs[0])
        sizes = np.array([n, c, h, w], np.int64)
        self.node("Resize", [self.name(op.inputs[0]), self.init("roi", np.array([], np.float32)),
                             self.init("scales", np.array([], np.float32)), self.init("sizes", sizes)],
                  [self.name(op.outputs[0])], mode="linear", coordinate_transformation_mode=mode)

    def to_nhwc(self, index):
        """A four-axis activation in TFLite's own order, for operators that see the memory layout."""
        name = self.name(index)
        if index not in self.nchw:
            return name
        out = self.fresh("nhwc")
        self.node("Transpose", [name], [out], perm=[0, 2, 3, 1])
        return out

    def reshape(self, op):
        shape = np.array(self.shape(op.outputs[0]), np.int64)
        out = self.name(op.outputs[0])
        if len(shape) == 4:
            raw = self.fresh("reshape")
            self.node("Reshape", [self.to_nhwc(op.inputs[0]), self.init("shape", shape)], [raw])
            self.node("Transpose", [raw], [out], perm=[0, 3, 1, 2])
            self.nchw.add(op.outputs[0])
        else:
            self.node("Reshape", [self.to_nhwc(op.inputs[0]), self.init("shape", shape)], [out])

    def concat(self, op):
        axis = op.options.scalar(0, "i")
        activation = op.options.scalar(1, "b")
        rank = len(self.shape(op.outputs[0]))
        if axis < 0:
            axis += rank
        if rank == 4:
            axis = NHWC_TO_NCHW_AXIS[axis]
        raw = self.fresh("concat")
        self.node("Concat", [self.activation_input(i) for i in op.inputs], [raw], axis=axis)
        self.fused(raw, activation, self.name(op.outputs[0]))

    def mean(self, op):
        axes = [int(a) for a in self.const(op.inputs[1]).reshape(-1)]
        keep = op.options.scalar(0, "B") if op.options else 0
        rank = len(self.shape(op.inputs[0]))
        if rank == 4:
            axes = [NHWC_TO_NCHW_AXIS[a % 4] for a in axes]
        if rank == 4 and sorted(axes) == [2, 3]:
            raw = self.fresh("gap") if not keep else self.name(op.outputs[0])
            self.node("GlobalAveragePool", [self.name(op.inputs[0])], [raw])
            if not keep:
                self.node("Flatten", [raw], [self.name(op.outputs[0])], axis=1)
        else:
            self.node("ReduceMean", [self.name(op.inputs[0])], [self.name(op.outputs[0])], axes=axes, keepdims=keep)

    def fully_connected(self, op):
        activation = op.options.scalar(0, "b") if op.options else 0
        x = self.name(op.inputs[0])
        if len(self.shape(op.inputs[0])) != 2:
            flat = self.fresh("flat")
            self.node("Flatten", [self.to_nhwc(op.inputs[0])], [flat], axis=1)
            x = flat
        inputs = [x, self.init("w", self.const(op.inputs[1]))]
        if len(op.inputs) > 2 and op.inputs[2] >= 0:
            inputs.append(self.init("b", self.const(op.inputs[2])))
        raw = self.fresh("fc")
        self.node("Gemm", inputs, [raw], transB=1)
        self.fused(raw, activation, self.name(op.outputs[0]))

    def prelu(self, op):
        slope = self.const(op.inputs[1]).astype(np.float32)
        slope = slope.reshape(-1)
        self.node("PRelu", [self.name(op.inputs[0]), self.init("slope", slope.reshape(-1, 1, 1))],
                  [self.name(op.outputs[0])])

    def hard_swish(self, op):
        gate = self.fresh("hs")
        scaled = self.fresh("hs6")
        self.relu6(self.name(op.inputs[0]), gate, shift=3.0)
        self.node("Mul", [gate, self.init("k", np.array(1.0 / 6.0, np.float32))], [scaled])
        self.node("Mul", [self.name(op.inputs[0]), scaled], [self.name(op.outputs[0])])

    # -- driver --------------------------------------------------------------------------------
    def dequantize(self, op):
        src = self.m.tensors[op.inputs[0]]
        value = self.consts.get(op.inputs[0])
        if value is None:
            raise ValueError("run-time DEQUANTIZE is not supported")
        if src.scale:
            scale = np.array(src.scale, np.float32)
            zero = np.array(src.zero_point or [0], np.float32)
            value = (value.astype(np.float32) - zero) * scale
        self.consts[op.outputs[0]] = value.astype(np.float32)

    def convert(self, name, kept_outputs=None):
        for op in self.m.operators:
            kind = op.name
            if kind == "DEQUANTIZE":
                self.dequantize(op)
                continue
            four = len(self.shape(op.outputs[0])) == 4
            if kind == "CONV_2D":
                self.conv(op, depthwise=False)
            elif kind == "DEPTHWISE_CONV_2D":
                self.conv(op, depthwise=True)
            elif kind == "Convolution2DTransposeBias":
                self.transpose_conv_bias(op)
            elif kind == "MAX_POOL_2D":
                self.pool(op, "MaxPool")
            elif kind == "AVERAGE_POOL_2D":
                self.pool(op, "AveragePool")
            elif kind in ("ADD", "MUL", "SUB", "DIV"):
                self.binary(op, kind.capitalize())
            elif kind == "RELU":
                self.node("Relu", [self.name(op.inputs[0])], [self.name(op.outputs[0])])
            elif kind == "RELU6":
                self.clip6(self.name(op.inputs[0]), self.name(op.outputs[0]))
            elif kind == "LOGISTIC":
                self.node("Sigmoid", [self.name(op.inputs[0])], [self.name(op.outputs[0])])
            elif kind == "TANH":
                self.node("Tanh", [self.name(op.inputs[0])], [self.name(op.outputs[0])])
            elif kind == "HARD_SWISH":
                self.hard_swish(op)
            elif kind == "PRELU":
                self.prelu(op)
            elif kind == "PAD":
                self.pad(op)
            elif kind == "RESIZE_BILINEAR":
                self.resize(op)
            elif kind == "RESHAPE":
                self.reshape(op)
                continue
            elif kind == "CONCATENATION":
                self.concat(op)
            elif kind == "MEAN":
                self.mean(op)
                four = len(self.shape(op.outputs[0])) == 4
            elif kind == "FULLY_CONNECTED":
                self.fully_connected(op)
            else:
                raise ValueError("unsupported operator " + kind)
            if four:
                self.nchw.add(op.outputs[0])

        inputs = []
        for i in self.m.inputs:
            n, h, w, c = self.shape(i)
            inputs.append(helper.make_tensor_value_info(self.name(i), TensorProto.FLOAT, [n, c, h, w]))
            self.nchw.add(i)
        outputs = []
        for i in self.m.outputs:
            shape = self.shape(i)
            if len(shape) == 4:
                shape = [shape[0], shape[3], shape[1], shape[2]]
            outputs.append(helper.make_tensor_value_info(self.name(i), TensorProto.FLOAT, shape))
        # Friendly names: the model's own input and output names.
        renames = {self.name(i): self.m.tensors[i].name for i in list(self.m.inputs) + list(self.m.outputs)}
        for node in self.nodes:
            node.input[:] = [renames.get(x, x) for x in node.input]
            node.output[:] = [renames.get(x, x) for x in node.output]
        for v in inputs + outputs:
            v.name = renames[v.name]
        self.nodes = without_identities(self.nodes, [v.name for v in outputs])
        if kept_outputs is not None:
            missing = set(kept_outputs) - {v.name for v in outputs}
            if missing:
                raise ValueError("no output named " + ", ".join(sorted(missing)))
            outputs = [v for v in outputs if v.name in kept_outputs]
            self.nodes = needed_by(self.nodes, [v.name for v in outputs])
        graph = helper.make_graph(self.nodes, name, inputs, outputs, self.inits)
        model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", OPSET)],
                                  producer_name="velmora-tools")
        model.ir_version = 6
        onnx.checker.check_model(model)
        clip_bounds_as_attributes(model.graph)
        return model


def without_identities(nodes, graph_outputs):
    """The nodes without Identity nodes, their readers reading what they copied."""
    producer = {out: n for n in nodes for out in n.output}
    kept = []
    renames = {}

    def resolve(x):
        while x in renames:
            x = renames[x]
        return x

    for n in nodes:
        n.input[:] = [resolve(x) for x in n.input]
        if n.op_type == "Identity" and n.input[0] in producer and n.input[0] not in graph_outputs:
            if n.output[0] in graph_outputs:  # the producer writes the graph output itself
                source = producer[n.input[0]]
                source.output[:] = [n.output[0] if x == n.input[0] else x for x in source.output]
                producer[n.output[0]] = source
                renames[n.input[0]] = n.output[0]
            else:
                renames[n.output[0]] = n.input[0]
            continue
        kept.append(n)
    # An output renamed after its readers were seen: rewrite them.
    for n in kept:
        n.input[:] = [resolve(x) for x in n.input]
    return kept


def needed_by(nodes, graph_outputs):
    """The nodes that the graph outputs read, in their order. OpenCV runs every layer up to the
    last one asked for, and the outputs come last: an output nobody reads costs its whole branch."""
    producer = {out: n for n in nodes for out in n.output}
    needed = set()
    pending = list(graph_outputs)
    while pending:
        n = producer.get(pending.pop())
        if n is not None and n.name not in needed:
            needed.add(n.name)
            pending.extend(n.input)
    return [n for n in nodes if n.name in needed]


def clip_bounds_as_attributes(graph):
    """Moves each Clip's constant bounds from its inputs into the min and max attributes."""
    values = {i.name: i for i in graph.initializer}
    for n in graph.node:
        if n.op_type != "Clip" or len(n.input) != 3:
            continue
        low, high = (float(numpy_helper.to_array(values[x])) for x in n.input[1:])
        n.attribute.extend([helper.make_attribute("min", low), helper.make_attribute("max", high)])
        del n.input[1:]
    used = {x for n in graph.node for x in n.input}
    kept = [i for i in graph.initializer if i.name in used]
    del graph.initializer[:]
    graph.initializer.extend(kept)


def convert(data, name, outputs=None):
    """The model as ONNX; with `outputs`, only those outputs and what they need."""
    return Converter(Model(data)).convert(name, outputs)
