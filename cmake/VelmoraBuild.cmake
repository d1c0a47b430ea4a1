# Compiler settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Precompiled headers are rebuilt with new timestamps; this sloppiness (and GCC's
    # -fpch-preprocess) lets ccache still hit on them.
    # A base folder and no working-directory hash let clones in other folders share the cache.
    set(velmora_ccache env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${velmora_ccache})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${velmora_ccache})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

# Unity batches: a batch parses the heavy outside headers (Qt, GoogleTest, OpenCV, nlohmann) once
# for all its files, which is most of what a file costs (scripts/build-cost shows the split).
option(VELMORA_UNITY "Build targets as unity batches (faster clean builds)" ON)
set(CMAKE_UNITY_BUILD ${VELMORA_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
# The QML modules' generated C++ (see velmora_qml_module).
set(VELMORA_QML_UNITY_BATCH 24)
# The app libraries' models (see src/app): most of a batch is the Qt, JSON and library headers it
# parses, so 16 files a batch cost less than two batches of 8.
set(VELMORA_APP_UNITY_BATCH 16)

# velmora_unity_moc(<folder>): the moc files of every unity-built target in <folder> and below are
# compiled in the target's last batch. AUTOMOC gathers them in one more file per target
# (mocs_compilation.cpp, written at build time), which parsed the target's headers and loaded its
# precompiled header once more: 1 to 8 s for each QML module, as much as one of its batches, and
# half a second even where it holds no moc file (the QML plugins). In a batch that has parsed those
# headers already they add only the meta-object code. Call it once, after every target exists.
function(velmora_unity_moc folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(automoc ${target} AUTOMOC)
        get_target_property(unity ${target} UNITY_BUILD)
        if(NOT automoc OR NOT unity)
            continue()
        endif()
        get_target_property(binary_dir ${target} BINARY_DIR)
        get_target_property(autogen ${target} AUTOGEN_BUILD_DIR)
        if(NOT autogen)
            set(autogen ${binary_dir}/${target}_autogen)
        endif()
        set(mocs ${autogen}/mocs_compilation.cpp)
        set(batch_file ${binary_dir}/${target}_unity_moc.cpp)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "// Written by CMake: the target's moc files, in its last unity batch.\n#include \"${mocs}\"\n")
        set_source_files_properties(${mocs} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        set_source_files_properties(${batch_file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${batch_file})
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${folders})
        velmora_unity_moc(${subfolder})
    endforeach()
endfunction()

# mold links the test binaries, each the whole app with its debug lines, several times faster than ld.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    add_link_options(-fuse-ld=mold)
    set(VELMORA_LINKER_MOLD ON)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for every target, in a build folder of its own
# (scripts/test-sanitize): out-of-bounds reads, use after free, leaks and undefined behaviour
# fail the test that causes them.
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# ThreadSanitizer, in a build folder of its own too (scripts/test-sanitize --thread): it cannot share
# a process with AddressSanitizer, and slows threads enough that only the threaded parts' tests run.
option(VELMORA_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(VELMORA_SANITIZE AND VELMORA_SANITIZE_THREAD)
    message(FATAL_ERROR "VELMORA_SANITIZE and VELMORA_SANITIZE_THREAD need build folders of their own")
endif()
if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(VELMORA_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# GCC collects its garbage from 128 MB of heap on, every time the heap grows by its own size: a
# unity batch of this project allocates 0.5 to 2.5 GB, and collecting took 8 to 12 % of its CPU.
# From 512 MB on, most units never collect and the largest a few times, for about a tenth more peak
# memory per compiler. What the compiler writes is the same.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-heapsize=524288>)

# oneTBB's headers use the word `emit`, which Qt's keyword macro would break.
add_compile_definitions(QT_NO_KEYWORDS)

function(velmora_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# velmora_folder_headers(<target> <name> <folder> <source-folder>): the target and its users reach
# the headers of <source-folder> as "<folder>/X.h" through a directory (headers/<name>) that holds
# only that folder, so linking a library is the one way to see its headers and an include against
# the direction of dependency fails to compile.
function(velmora_folder_headers target name folder source)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/headers/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
