# tavik_ui: the dialog framework on Qt Widgets, the windows and the pictures.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)

add_library(tavik_pictures STATIC res/Pictures.cpp)
target_include_directories(tavik_pictures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavik_pictures PUBLIC Qt6::Widgets)

add_library(tavik_ui STATIC
    framework/AccessibleDialog.cpp
    framework/AccessibleFactory.cpp
    framework/AccessiblePicture.cpp
    framework/AccessibleRadioButton.cpp
    framework/ButtonPainter.cpp
    framework/CheckBox.cpp
    framework/DataExchange.cpp
    framework/Dialog.cpp
    framework/EditControl.cpp
    framework/Fonts.cpp
    framework/PictureControl.cpp
    framework/RadioButton.cpp
    framework/ScrollBar.cpp
    framework/StaticText.cpp
    framework/TabControl.cpp
    common/MyEdit.cpp
    common/PageDialog.cpp
    res/Templates.cpp
    app/TavikApp.cpp
    app/TavikDlg.cpp)
set_target_properties(tavik_ui PROPERTIES AUTOMOC ON)
target_include_directories(tavik_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavik_ui PUBLIC tavik_core tavik_pictures Qt6::Widgets)
include(${CMAKE_CURRENT_SOURCE_DIR}/pages.cmake OPTIONAL)

add_executable(tavik main.cpp)
target_link_libraries(tavik PRIVATE tavik_ui)
# The program finds its manual beside its own file, at the top of the build tree.
set_target_properties(tavik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
