; The Windows installer of Quorvant: a per-user install (no administrator
; rights) under %LOCALAPPDATA%\Programs, Start menu and desktop shortcuts, an
; entry in the installed-programs list, no file type taken over, and an
; uninstaller that removes exactly the installed files and the window's settings. Built by scripts/package-windows, which passes:
;   VERSION  program version          STAGE  the portable folder to install
;   OUTFILE  the installer to write   ICON   the program icon (.ico)
;   FILES    include file of File commands    UNFILES  include file of Delete/RMDir commands
; A 64-bit installer, as the program is: it also runs where only 64-bit
; programs can (wine64 without its 32-bit half).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define REGKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvant"

Name "Quorvant ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quorvant"
InstallDirRegKey HKCU "${REGKEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvant.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quorvant"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\Quorvant"
  CreateShortcut "$SMPROGRAMS\Quorvant\Quorvant.lnk" "$INSTDIR\quorvant.exe" "" "$INSTDIR\quorvant.exe" 0
  CreateShortcut "$SMPROGRAMS\Quorvant\卸载 Quorvant.lnk" "$INSTDIR\uninstall.exe"
  CreateShortcut "$DESKTOP\Quorvant.lnk" "$INSTDIR\quorvant.exe" "" "$INSTDIR\quorvant.exe" 0

  WriteRegStr HKCU "${REGKEY}" "DisplayName" "Quorvant ${VERSION}"
  WriteRegStr HKCU "${REGKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${REGKEY}" "Publisher" "The Quorvant developers"
  WriteRegStr HKCU "${REGKEY}" "DisplayIcon" "$INSTDIR\quorvant.exe"
  WriteRegStr HKCU "${REGKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${REGKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${REGKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${REGKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${REGKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$DESKTOP\Quorvant.lnk"
  Delete "$SMPROGRAMS\Quorvant\Quorvant.lnk"
  Delete "$SMPROGRAMS\Quorvant\卸载 Quorvant.lnk"
  RMDir "$SMPROGRAMS\Quorvant"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: files the user put there stay.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${REGKEY}"
  ; The window's settings (its place, the last folder, the recent files).
  DeleteRegKey HKCU "Software\Quorvant"
SectionEnd
