; The Windows installer, made by scripts/windows with NSIS's makensis:
;   makensis -DVERSION=2.04 -DBUILD_NUMBER=1.1.0.8 -DSTAGE=<folder> -DOUTFILE=<setup.exe> quorbind.nsi
; STAGE is the program's folder as it is installed (the program, its DLLs, Qt's plug-ins, the
; licence texts); STAGE\..\install-files.nsh and uninstall-files.nsh list its files, so the
; uninstaller removes what the installer put there and nothing else.
;
; Installs into Program Files with a Start menu entry and an entry in "Apps and features";
; associates no file type. The uninstaller keeps the player's settings (%APPDATA%\Quorbind)
; unless the player ticks their removal; a silent uninstall (/S) keeps them.

; A 64-bit installer for the 64-bit program: Windows shows it its own Program Files and
; registry, not the 32-bit ones.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define PRODUCT "Quorbind"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorbind"
!define SETTINGS_KEY "Software\Quorbind"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${SETTINGS_KEY}" "InstallDir"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${BUILD_NUMBER}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${BUILD_NUMBER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Dalvorenk"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Dalvorenk"

!define MUI_ICON "${STAGE}\..\quorbind.ico"
!define MUI_UNICON "${STAGE}\..\quorbind.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorbind.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\NOTICE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString ProgramSection ${LANG_ENGLISH} "Quorbind"
LangString ProgramSection ${LANG_RUSSIAN} "Quorbind"
LangString SettingsSection ${LANG_ENGLISH} "Your settings"
LangString SettingsSection ${LANG_RUSSIAN} "Ваши настройки"
LangString SettingsHelp ${LANG_ENGLISH} "Also remove the settings Quorbind keeps for you (%APPDATA%\Quorbind): the language, the dialogs' folders, the recent files."
LangString SettingsHelp ${LANG_RUSSIAN} "Удалить и настройки, которые Quorbind хранит для вас (%APPDATA%\Quorbind): язык, папки диалогов, недавние файлы."
Section "Quorbind" ProgramFiles
    SectionIn RO
    !include "${STAGE}\..\install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Every user's Start menu: the program is installed for all of them.
    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quorbind.exe"
    WriteRegStr HKLM "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Dalvorenk"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorbind.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "un.$(ProgramSection)" UninstallProgram
    SectionIn RO
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${STAGE}\..\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${SETTINGS_KEY}"
SectionEnd

; Off unless ticked: the settings are the player's.
Section /o "un.$(SettingsSection)" UninstallSettings
    SetShellVarContext current
    Delete "$APPDATA\${PRODUCT}\quorbind.ini"
    RMDir "$APPDATA\${PRODUCT}"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${UninstallSettings} "$(SettingsHelp)"
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
