# Options for everything that is built, and the stricter ones for our own code.

if(MSVC)
    add_compile_options(/utf-8 /bigobj)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--as-needed)
endif()

if(FENDRACOR_SANITIZERS)
    add_compile_options(-fsanitize=${FENDRACOR_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FENDRACOR_SANITIZERS})
endif()

# Compiles a target against the JUCE inside the target Fendracor. JUCE's headers count as system headers,
# so that a warning is always about our code.
function(fendracor_own_code target)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/Source")
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Fendracor,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:Fendracor,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE juce::juce_recommended_warning_flags)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${FENDRACOR_WARNINGS_AS_ERRORS})

    if(FENDRACOR_GENERIC_DRAWING)
        target_compile_definitions(${target} PRIVATE FENDRACOR_GENERIC_DRAWING=1)
    endif()

    if(NOT MSVC)
        # Neither changes a result. They let loops with comparisons and square roots be vectorised.
        target_compile_options(${target} PRIVATE -fno-trapping-math -fno-math-errno)
    endif()
endfunction()
