"""A minimal reader of TFLite flatbuffers: just the tables and fields the converter needs."""

import struct

import numpy as np

# Builtin operator codes of the TFLite schema that the converted models use.
OPS = {
    0: "ADD", 1: "AVERAGE_POOL_2D", 2: "CONCATENATION", 3: "CONV_2D", 4: "DEPTHWISE_CONV_2D",
    6: "DEQUANTIZE", 9: "FULLY_CONNECTED", 14: "LOGISTIC", 17: "MAX_POOL_2D", 18: "MUL",
    19: "RELU", 21: "RELU6", 22: "RESHAPE", 23: "RESIZE_BILINEAR", 25: "SOFTMAX", 28: "TANH",
    32: "CUSTOM", 34: "PAD", 39: "TRANSPOSE", 40: "MEAN", 41: "SUB", 42: "DIV", 54: "PRELU",
    55: "MAXIMUM", 57: "MINIMUM", 60: "PADV2", 67: "TRANSPOSE_CONV", 97: "RESIZE_NEAREST_NEIGHBOR",
    98: "LEAKY_RELU", 117: "HARD_SWISH",
}

DTYPES = {0: np.float32, 1: np.float16, 2: np.int32, 3: np.uint8, 4: np.int64, 9: np.int8}


class Table:
    """One flatbuffer table: fields by their index in the schema."""

    def __init__(self, buf, pos):
        self.buf = buf
        self.pos = pos
        vtable = pos - struct.unpack_from("<i", buf, pos)[0]
        self.vtable = vtable
        self.vsize = struct.unpack_from("<H", buf, vtable)[0]

    def _offset(self, field):
        at = 4 + 2 * field
        if at >= self.vsize:
            return 0
        return struct.unpack_from("<H", self.buf, self.vtable + at)[0]

    def scalar(self, field, fmt, default=0):
        off = self._offset(field)
        return default if off == 0 else struct.unpack_from("<" + fmt, self.buf, self.pos + off)[0]

    def _indirect(self, field):
        off = self._offset(field)
        if off == 0:
            return None
        at = self.pos + off
        return at + struct.unpack_from("<I", self.buf, at)[0]

    def table(self, field):
        at = self._indirect(field)
        return None if at is None else Table(self.buf, at)

    def string(self, field):
        at = self._indirect(field)
        if at is None:
            return None
        n = struct.unpack_from("<I", self.buf, at)[0]
        return self.buf[at + 4:at + 4 + n].decode("utf-8", "replace")

    def vector(self, field, fmt):
        at = self._indirect(field)
        if at is None:
            return []
        n = struct.unpack_from("<I", self.buf, at)[0]
        return list(struct.unpack_from("<%d%s" % (n, fmt), self.buf, at + 4))

    def bytes(self, field):
        at = self._indirect(field)
        if at is None:
            return b""
        n = struct.unpack_from("<I", self.buf, at)[0]
        return self.buf[at + 4:at + 4 + n]

    def tables(self, field):
        at = self._indirect(field)
        if at is None:
            return []
        n = struct.unpack_from("<I", self.buf, at)[0]
        out = []
        for i in range(n):
            e = at + 4 + 4 * i
            out.append(Table(self.buf, e + struct.unpack_from("<I", self.buf, e)[0]))
        return out


class Tensor:
    def __init__(self, index, table, buffers):
        self.index = index
        self.shape = table.vector(0, "i")
        self.type = table.scalar(1, "b")
        self.name = table.string(3) or ("t%d" % index)
        data = buffers[table.scalar(2, "I")].bytes(0)
        self.data = None
        if data:
            self.data = np.frombuffer(data, dtype=DTYPES[self.type]).reshape(self.shape).copy()
        quant = table.table(4)
        self.scale = quant.vector(2, "f") if quant else []
        self.zero_point = quant.vector(3, "q") if quant else []


class Operator:
    def __init__(self, table, opcodes):
        code = opcodes[table.scalar(0, "I")]
        self.builtin = max(code.scalar(0, "b"), code.scalar(3, "i"))
        self.custom = code.string(1)
        self.name = self.custom if self.builtin == 32 else OPS.get(self.builtin, "OP%d" % self.builtin)
        self.inputs = table.vector(1, "i")
        self.outputs = table.vector(2, "i")
        self.options = table.table(4)
        self.custom_options = table.bytes(5)


class Model:
    """The first subgraph of a .tflite file."""

    def __init__(self, data):
        if data[4:8] != b"TFL3":
            raise ValueError("not a TFLite model")
        root = Table(data, struct.unpack_from("<I", data, 0)[0])
        opcodes = root.tables(1)
        buffers = root.tables(4)
        graph = root.tables(2)[0]
        self.tensors = [Tensor(i, t, buffers) for i, t in enumerate(graph.tables(0))]
        self.inputs = graph.vector(1, "i")
        self.outputs = graph.vector(2, "i")
        self.operators = [Operator(t, opcodes) for t in graph.tables(3)]
