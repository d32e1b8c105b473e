; The Windows installer: installs Tulimora for the signed-in user only, without administrator
; rights, with Start menu entries for the games and for the teacher's class board, and an
; uninstaller that removes the program's own files and leaves the ratings and the class in
; %APPDATA%\Tulimora alone. Made by scripts/build-windows.sh, which defines VERSION, ICON,
; FILES and REMOVE (the install and uninstall lines of every file of the zip's folder), SIZE_KB
; and OUTFILE.
; A 64-bit installer, as the program is 64-bit only: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define APP "Tulimora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tulimora"
!define TEACHER_LINK "$SMPROGRAMS\Tulimora – učitel.lnk"
!define GAMES_LINK "$SMPROGRAMS\Tulimora.lnk"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tulimora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tulimora.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Tulimora – instalace"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "GPL-3.0-or-later; obrázky a zvuky CC BY-SA 4.0"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Tulimora"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder is the program's, so that it finds its media as from the zip.
  SetOutPath "$INSTDIR"
  CreateShortcut "${GAMES_LINK}" "$INSTDIR\tulimora.exe" "" "$INSTDIR\tulimora.exe" 0 \
    SW_SHOWNORMAL "" "Hry s myší pro žáky prvního ročníku"
  CreateShortcut "${TEACHER_LINK}" "$INSTDIR\tulimora.exe" "--teacher" "$INSTDIR\tulimora.exe" 0 \
    SW_SHOWNORMAL "" "Přehled třídy pro učitele"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tulimora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tulimora.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Only what the installer put there goes: a folder the user chose that holds other files keeps
; them, and %APPDATA%\Tulimora, with the ratings and the class, is never touched.
Section "Uninstall"
  Delete "${GAMES_LINK}"
  Delete "${TEACHER_LINK}"
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
