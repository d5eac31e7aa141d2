# Fast rebuilds: ccache for compiling, mold for linking, when they are present.
# ccache hits with precompiled headers only when it may ignore the header's macro state and time macros.
find_program(JV_CCACHE ccache)
if(JV_CCACHE)
    set(_jv_ccache /usr/bin/env CCACHE_SLOPPINESS=pch_defines,time_macros "${JV_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${_jv_ccache})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_jv_ccache})
endif()

find_program(JV_MOLD mold)
if(JV_MOLD)
    add_link_options("-fuse-ld=mold")
endif()

# Floats stay IEEE: the same seed and touches must give the same run.
add_compile_options(-fno-fast-math)

# Our space is left-handed (+Z forward); every translation unit must agree on GLM's conventions.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
