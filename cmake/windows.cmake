# What the Windows build adds to the program that src/ defines: its icon and version in the
# .exe, and quorbind.com, the same program built for the console. A program built for the
# window subsystem runs apart from the command prompt that starts it: cmd.exe and PowerShell
# neither wait for it nor see its exit status. "quorbind check FILE" typed there finds
# quorbind.com before quorbind.exe (PATHEXT lists .COM first), which prints in that console
# and returns its exit status; the Start menu and double clicks use quorbind.exe.
if(NOT WIN32)
    return()
endif()

# The version resource: the numbers from the project() line.
string(REPLACE "." "," QUORBIND_FILE_VERSION_COMMAS "${QUORBIND_BUILD_NUMBER}")
string(REPLACE "." ";" QUORBIND_VERSION_PARTS "${PROJECT_VERSION}")
list(GET QUORBIND_VERSION_PARTS 0 QUORBIND_VERSION_MAJOR)
list(GET QUORBIND_VERSION_PARTS 1 QUORBIND_VERSION_MINOR)
math(EXPR QUORBIND_VERSION_MINOR "${QUORBIND_VERSION_MINOR}") # "04" → 4
set(QUORBIND_ICON_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/quorbind.ico)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quorbind.rc.in
               ${PROJECT_BINARY_DIR}/generated/quorbind.rc @ONLY)
target_sources(quorbind PRIVATE ${PROJECT_BINARY_DIR}/generated/quorbind.rc)

get_target_property(QUORBIND_PROGRAM_SOURCE_DIR quorbind SOURCE_DIR)
get_target_property(QUORBIND_PROGRAM_BINARY_DIR quorbind BINARY_DIR)
add_executable(quorbind_console ${QUORBIND_PROGRAM_SOURCE_DIR}/main.cpp
                                ${QUORBIND_PROGRAM_SOURCE_DIR}/window/windowmodule.cpp
                                ${PROJECT_BINARY_DIR}/generated/quorbind.rc)
target_link_libraries(quorbind_console PRIVATE quorbind_cli)
target_compile_definitions(quorbind_console
                           PRIVATE $<TARGET_PROPERTY:quorbind,COMPILE_DEFINITIONS>)
# Beside quorbind.exe and the window module, which it opens when started without a command.
set_target_properties(quorbind_console PROPERTIES OUTPUT_NAME quorbind SUFFIX .com
                      RUNTIME_OUTPUT_DIRECTORY ${QUORBIND_PROGRAM_BINARY_DIR})
add_dependencies(quorbind_console quorbind_window)
add_dependencies(quorbind quorbind_console)
install(TARGETS quorbind_console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
