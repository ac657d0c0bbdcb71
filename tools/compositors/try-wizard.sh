#!/bin/bash
# Runs the wizard (with the virtual speaker) under a real Wayland compositor, headless, and reports
# what the compositor made of its windows: place, size, whether it offers maximise and resize, what
# a second start did, and every line the wizard printed. For people, not for CI.
#
#   tools/compositors/try-wizard.sh gnome|weston|kwin [BUILD_DIR]
#
# Needs the compositor's Debian package (gnome-shell, weston or kwin-wayland), qt6-wayland and
# dbus-x11. Pictures (GNOME only) and logs go to a new folder under /tmp, named at the end.
set -u
compositor=${1:?gnome, weston or kwin}
build=$(cd "${2:-build}" && pwd)
work=$(mktemp -d /tmp/tavrin-compositor-XXXXXX)
runtime=$work/run
mkdir -m 700 "$runtime"
display=tavrin-$compositor
pids=()
# Services the session bus started outlive it: everything that runs in this run's folder goes too.
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$runtime"; then
            pid=${environ#/proc/}
            pid=${pid%/environ}
            [ "$pid" = $$ ] || kill "$pid" 2>/dev/null
        fi
    done
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
export LIBGL_ALWAYS_SOFTWARE=1

case $compositor in
gnome)
    # GNOME Shell wants a system bus; a private one that allows everything will do.
    cat >"$work/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$work/system-bus</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/><allow user="*"/></policy></busconfig>
CONF
    dbus-daemon --config-file="$work/system-bus.conf" --fork --print-pid >"$work/system-bus.pid"
    pids+=("$(cat "$work/system-bus.pid")")
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system-bus
    # The session bus lives as long as the shell; its address is kept for the queries below.
    dbus-run-session -- bash -c "echo \"\$DBUS_SESSION_BUS_ADDRESS\" >'$work/session-bus'; \
        GSETTINGS_BACKEND=keyfile XDG_SESSION_TYPE=wayland XDG_CONFIG_HOME='$work/config' \
        exec gnome-shell --unsafe-mode --wayland --headless --virtual-monitor 1280x800 --no-x11 \
        --wayland-display=$display" >"$work/compositor.log" 2>&1 &
    pids+=($!)
    ;;
weston)
    weston --backend=headless-backend.so --width=1280 --height=800 --socket=$display \
        >"$work/compositor.log" 2>&1 &
    pids+=($!)
    ;;
kwin)
    # The installed binary carries a capability that a container may refuse to run; a copy has none.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    dbus-run-session -- bash -c "echo \"\$DBUS_SESSION_BUS_ADDRESS\" >'$work/session-bus'; \
        exec '$work/kwin_wayland' --virtual --width 1280 --height 800 --socket $display" \
        >"$work/compositor.log" 2>&1 &
    pids+=($!)
    ;;
*)
    echo "unknown compositor: $compositor" >&2
    exit 2
    ;;
esac
for _ in $(seq 50); do [ -S "$runtime/$display" ] && break; sleep 0.2; done
[ -S "$runtime/$display" ] || { echo "the compositor did not start; see $work/compositor.log" >&2; exit 1; }
sleep 2

shell_eval() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/session-bus") gdbus call --session --dest org.gnome.Shell \
        --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1"
}
# KWin answers through a script of its own, which prints into the compositor's log.
kwin_windows() {
    local script=$work/windows-$RANDOM.js marker=windows-$RANDOM
    cat >"$script" <<JS
const found = workspace.clientList().filter(c => !c.specialWindow).map(c => ({ title: c.caption,
    frame: [c.frameGeometry.x, c.frameGeometry.y, c.frameGeometry.width, c.frameGeometry.height],
    maximizable: c.maximizable, resizeable: c.resizeable, active: c.active,
    demands_attention: c.demandsAttention }));
print("$marker " + JSON.stringify(found));
JS
    local bus id
    bus=$(cat "$work/session-bus")
    id=$(DBUS_SESSION_BUS_ADDRESS=$bus gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$script" "$marker" | grep -o '[0-9]\+' | head -1)
    DBUS_SESSION_BUS_ADDRESS=$bus gdbus call --session --dest org.kde.KWin --object-path "/$id" \
        --method org.kde.kwin.Script.run >/dev/null
    sleep 0.3
    grep -o "$marker .*" "$work/compositor.log" | tail -1 | cut -d' ' -f2-
}
windows() {
    [ "$compositor" = kwin ] && { kwin_windows; return 0; }
    [ "$compositor" = gnome ] || return 0
    shell_eval 'JSON.stringify(global.get_window_actors().map(a => { const w = a.meta_window;
        const r = w.get_frame_rect(); return { title: w.get_title(), frame: [r.x, r.y, r.width, r.height],
        can_maximize: w.can_maximize(), allows_resize: w.allows_resize(), focused: w.has_focus(),
        demands_attention: w.demands_attention }; }))'
}
# A token as the shell's own launcher gives a program it starts.
launch_token() {
    [ "$compositor" = gnome ] || { echo tavrin-try-token; return; }
    shell_eval 'const Gio = imports.gi.Gio; global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1)
        .get_startup_notify_id(Gio.AppInfo.create_from_commandline("tavrin-air-setup", "Tavrin", 0), [])' |
        sed -E "s/^\(true, '\"?([^\"']*)\"?'\)$/\1/"
}
screenshot() {
    [ "$compositor" = gnome ] || return 0
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/session-bus") gdbus call --session --dest org.gnome.Shell.Screenshot \
        --object-path /org/gnome/Shell/Screenshot --method org.gnome.Shell.Screenshot.Screenshot \
        false false "$work/$1.png" >/dev/null
}

# GNOME starts in the overview, where no window has the focus.
[ "$compositor" = gnome ] && shell_eval 'Main.overview.hide(); "hidden"' >/dev/null
export WAYLAND_DISPLAY=$display QT_QPA_PLATFORM=wayland
"$build/bin/virtual-speaker" --no-stdin --link "$runtime/speaker" >"$work/speaker.log" 2>&1 </dev/null &
pids+=($!)
sleep 1
"$build/bin/tavrin-air-setup" --port "$runtime/speaker" >"$work/wizard.log" 2>&1 &
wizard=$!
pids+=($wizard)

# Splash, its fade, then the main window: every 0.25 s for 5 s.
for i in $(seq 20); do
    sleep 0.25
    echo "t=$(echo "$i * 0.25" | bc)s $(windows)"
done | tee "$work/timeline.txt"
screenshot first-screen

# The pointer passes over the wizard, as a person's would: Qt asks for a token of its own only
# after some input.
if [ "$compositor" = gnome ]; then
    shell_eval 'const Clutter = imports.gi.Clutter; const seat = Clutter.get_default_backend().get_default_seat();
        const pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        const w = global.get_window_actors().map(a => a.meta_window).find(w => w.get_title().includes("Tavrin"));
        const r = w.get_frame_rect(); pointer.notify_absolute_motion(global.get_current_time(), r.x + r.width / 2,
        r.y + 5); "moved"' >/dev/null
    sleep 1
fi
# Another program takes the focus, as a second start usually finds it.
if command -v zenity >/dev/null; then
    GDK_BACKEND=wayland zenity --info --text="Another program" >/dev/null 2>&1 &
    pids+=($!)
    sleep 2
    echo "another window has the focus: $(windows)"
fi
token=$(launch_token)
echo "second start, with the activation token '$token':"
XDG_ACTIVATION_TOKEN=$token "$build/bin/tavrin-air-setup" >"$work/second-start.log" 2>&1
echo "  exit code $?; its output: $(wc -l <"$work/second-start.log") lines"
sleep 1
echo "  $(windows)"
screenshot after-second-start-with-token
if command -v zenity >/dev/null; then
    GDK_BACKEND=wayland zenity --info --text="Another program again" >/dev/null 2>&1 &
    pids+=($!)
    sleep 2
fi
echo "second start, without a token:"
env -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID "$build/bin/tavrin-air-setup" >>"$work/second-start.log" 2>&1
echo "  exit code $?"
sleep 1
echo "  $(windows)"
[ "$compositor" = gnome ] && echo "  notifications: $(shell_eval 'JSON.stringify(Main.messageTray.getSources().map(s => s.title + ": " + s.notifications.map(n => n.title).join(", ")))')"
screenshot after-second-start-without-token

if [ "$compositor" = gnome ]; then
    echo "maximise asked of the compositor (Super+Up does this):"
    shell_eval 'global.get_window_actors().forEach(a => a.meta_window.maximize(3)); "done"' >/dev/null
    sleep 1
    echo "  $(windows)"
fi
if kill -0 "$wizard" 2>/dev/null; then echo "wizard still running"; else echo "wizard ENDED"; fi
echo "wizard output ($(wc -l <"$work/wizard.log") lines):"
cat "$work/wizard.log"
echo "logs and pictures: $work"
