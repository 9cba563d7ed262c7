# Turns a binary file into a C++ source holding its bytes:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P embed.cmake
# The symbol is a std::span<const unsigned char> in namespace radarline::embedded.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include <span>\nnamespace radarline::embedded {\nnamespace {\nconst unsigned char kBytes[${byte_count}] = {\n${bytes}\n};\n}\nextern const std::span<const unsigned char> ${SYMBOL}(kBytes, ${byte_count});\n}\n")
