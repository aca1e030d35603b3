#!/bin/sh
# Runs the DPI tests at 96, 144 and 192 DPI in the shared Wine prefix:
# Wine reads LogPixels when a program starts, so each run gets its own
# value; the value the prefix had is put back at the end, whatever happens.
#   at_dpi.sh WINE_RUN DPI_TESTS_EXE BASELINE_FILE
wine_run=$1
exe=$2
baseline=$3
key='HKCU\Control Panel\Desktop'
old=$("$wine_run" reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }')
restore() {
    if [ -n "$old" ]; then
        "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$(printf '%d' "$old")" /f
    else
        "$wine_run" reg delete "$key" /v LogPixels /f
    fi >/dev/null 2>&1 </dev/null
}
trap restore EXIT
trap 'exit 1' INT TERM
rm -f "$baseline"
status=0
for dpi in 96 144 192; do
    echo "=== at $dpi DPI"
    "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 </dev/null
    QM_TEST_DPI=$dpi QM_DPI_BASELINE="Z:$baseline" "$wine_run" "$exe" || status=1
done
exit $status
