# g++ 12's vectoriser can drop a rounding from double to float and back, and those roundings are part of the sound.
target_compile_options(${room} PUBLIC $<$<CXX_COMPILER_ID:GNU>:-fno-tree-vectorize>)
