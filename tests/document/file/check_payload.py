#!/usr/bin/env python3
"""Checks a saved assignment file from outside the program: the header words,
the CRC-16/X-25 of the stored payload, and that the payload is Qt's
compressed form (a 4-byte big-endian length, then a zlib stream) of an
uncompressed payload that starts with the int32 version 1."""

import struct
import sys
import zlib


def crc16_x25(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def main(path):
    assert crc16_x25(b"123456789") == 0x906E
    data = open(path, "rb").read()
    words = struct.unpack_from("<6i", data, 0)
    if words != (8012006, 3132007, 8152008, 4082010, 3, 2):
        print("bad header", words)
        return 1
    (checksum,) = struct.unpack_from("<H", data, 24)
    (length,) = struct.unpack_from("<I", data, 26)
    payload = data[30:30 + length]
    if len(payload) != length or 30 + length != len(data):
        print("payload length", length, "file", len(data))
        return 1
    if crc16_x25(payload) != checksum:
        print("checksum", hex(crc16_x25(payload)), "stored", hex(checksum))
        return 1
    (declared,) = struct.unpack_from(">I", payload, 0)
    plain = zlib.decompress(payload[4:])
    if len(plain) != declared:
        print("declared", declared, "actual", len(plain))
        return 1
    (version,) = struct.unpack_from("<i", plain, 0)
    if version != 1:
        print("payload version", version)
        return 1
    if b"GenericList" not in plain or b"MReadOnlyGenerator" not in plain:
        print("keyed list or wrapper missing")
        return 1
    print("payload ok:", declared, "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
