; The Windows installer, built by cmake/WindowsInstaller.cmake with NSIS:
;   makensis -DVERSION=1.0 -DFILE_VERSION=1.0.0.0 "-DPUBLISHER=The Orbelle developers"
;            -DFILES=<folder of the zip's files> -DICON=<the window's orbelle.ico>
;            -DOUTFILE=<setup.exe> orbelle.nsi
; It installs for the current user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\Orbelle, and registers its uninstaller under the
; user's Apps. /S installs and uninstalls without a question.
; A 64-bit installer, as the programs are: it runs where they run.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT Orbelle
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the window keeps its preview's tiles when its own folder cannot be
; written; the uninstaller takes away what the window put there.
!define USER_FOLDER "$LOCALAPPDATA\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\orbelle.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Orbelle"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; The files, in the one list that installing and uninstalling both read, so
; that the uninstaller removes exactly what was installed.
!macro ForEachFile DO
  !insertmacro ${DO} orbelle.exe
  !insertmacro ${DO} orbelle-make.exe
  !insertmacro ${DO} README.txt
  !insertmacro ${DO} MANUAL.txt
  !insertmacro ${DO} LICENSE.txt
!macroend
!macro InstallFile NAME
  File "${FILES}/${NAME}"
!macroend
!macro RemoveFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

; What the window writes into a working folder, _tmp beside it or in the
; user's folder: the preview's tiles, and the unfinished files a run killed
; on its way leaves. Anything else there is the user's.
!macro RemoveWorkingFolder FOLDER
  Delete "${FOLDER}\corner1.jpg"
  Delete "${FOLDER}\corner2.jpg"
  Delete "${FOLDER}\corner3.jpg"
  Delete "${FOLDER}\corner4.jpg"
  Delete "${FOLDER}\side1.jpg"
  Delete "${FOLDER}\side2.jpg"
  Delete "${FOLDER}\side3.jpg"
  Delete "${FOLDER}\side4.jpg"
  Delete "${FOLDER}\.orbelle-unfinished-*"
  ; Only when empty.
  RMDir "${FOLDER}"
!macroend

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro ForEachFile InstallFile
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orbelle.exe" "" "$INSTDIR\orbelle.exe" 0

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\orbelle.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

Section Uninstall
  SetShellVarContext current
  !insertmacro ForEachFile RemoveFile
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The window's working folders, and the user's folder they are made in,
  ; each when nothing of the user's is left in it. A file a user put at
  ; either place, as _tmp or inside it, is not the program's, and stays.
  !insertmacro RemoveWorkingFolder "$INSTDIR\_tmp"
  !insertmacro RemoveWorkingFolder "${USER_FOLDER}\_tmp"
  RMDir "${USER_FOLDER}"
  ; Only when empty: anything else there is the user's.
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd

; The uninstaller runs from a copy of itself in %TEMP%\~nsuA.tmp, which
; NSIS leaves for Windows to delete at a restart, and which a user who is
; not an administrator keeps for good. A hidden Command Prompt deletes it a
; moment after it has ended; only that copy and its folder, when empty.
Function un.onUninstSuccess
  ${un.GetParent} "$EXEDIR" $0
  ${un.GetFileName} "$EXEDIR" $1
  StrCpy $1 $1 4
  ${If} $0 == $TEMP
  ${AndIf} $1 == "~nsu"
    ; Its working folder, not the copy's, which it could not remove.
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/c ping -n 3 127.0.0.1 >nul & del "$EXEPATH" & rmdir "$EXEDIR"' SW_HIDE
  ${EndIf}
FunctionEnd
