# Brings in JUCE and says how Fendracor wants it configured.

if(FENDRACOR_JUCE_DIR)
    add_subdirectory("${FENDRACOR_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG 8.0.8
        GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

function(fendracor_configure_juce target)
    target_compile_definitions(${target} PUBLIC
        JUCE_PLUGINHOST_VST3=1
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        # https on Linux goes through libcurl, opened on first use so that the bundle loads without it.
        JUCE_USE_CURL=1
        JUCE_LOAD_CURL_SYMBOLS_LAZILY=1)

    # The VST3 SDK is full of four-character constants.
    target_compile_options(${target} PUBLIC $<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-multichar>)

    # Distributions strip the image codecs from their copy of JUCE.
    if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib/png.h")
        find_package(PNG REQUIRED)
        find_package(JPEG REQUIRED)
        target_link_libraries(${target} PRIVATE PNG::PNG JPEG::JPEG)
    endif()
endfunction()
