#!/usr/bin/env bash
# Proves the README's two commands on a bare Debian: makes a minimal root of the release
# this machine runs, clones the committed tree into it, runs scripts/test.sh there, then
# starts scripts/run.sh offscreen and checks the application is still up 20 seconds later.
# A prepared machine hides a missing package; a bare root does not.
#
# Needs root, git and util-linux; installs debootstrap when it is missing. The bare root is
# kept as a tarball, and the packages it downloads as .deb files, in $QUORLIN_CLEAN_ROOT_CACHE
# (default /var/cache/quorlin-clean-root): delete that folder to start afresh. Every run works in its
# own folder under /var/tmp, with its mounts in a private namespace, and removes it at the end.
set -euo pipefail

app_seconds=20 # how long the application must stay up
cache=${QUORLIN_CLEAN_ROOT_CACHE:-/var/cache/quorlin-clean-root}
work_prefix=/var/tmp/quorlin-clean-root.
home_in_root=/root
clone_in_root=$home_in_root/quorlin

say() { echo "clean root: $*"; }

# Mount points at or under $1, deepest first, as this process's namespace sees them.
mounts_under() {
    awk -v dir="$1" '{
        point = $5
        gsub(/\\040/, " ", point)
        if (point == dir || index(point, dir "/") == 1) print point
    }' /proc/self/mountinfo | sort -r
}

# The URI of the first enabled "deb" source of suite $1, from the one-line lists and the
# deb822 .sources files, so the root comes from the mirror this machine already uses.
release_mirror() {
    local suite=$1 file
    {
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$file" ] || continue
            awk -v suite="$suite" '
                /^[[:space:]]*deb[[:space:]]/ {
                    sub(/#.*/, "")
                    sub(/^[[:space:]]*deb[[:space:]]+/, "")
                    if ($0 ~ /^\[/) sub(/^\[[^]]*\][[:space:]]*/, "")
                    split($0, f, /[[:space:]]+/)
                    if (f[2] == suite) { print f[1]; exit }
                }' "$file"
        done
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk -v suite="$suite" '
                function finish(   n, i, t, s, isdeb, hassuite) {
                    if (uris != "" && tolower(enabled) != "no") {
                        n = split(types, t, /[[:space:]]+/)
                        for (i = 1; i <= n; i++) if (t[i] == "deb") isdeb = 1
                        n = split(suites, s, /[[:space:]]+/)
                        for (i = 1; i <= n; i++) if (s[i] == suite) hassuite = 1
                        if (isdeb && hassuite) { split(uris, u, /[[:space:]]+/); print u[1]; exit }
                    }
                    types = uris = suites = enabled = ""
                }
                /^#/ { next }
                /^[[:space:]]*$/ { finish(); next }
                /^[[:space:]]/ { next }
                {
                    name = tolower($0); sub(/:.*/, "", name)
                    value = $0; sub(/^[^:]*:[[:space:]]*/, "", value); sub(/[[:space:]]+$/, "", value)
                    if (name == "types") types = value
                    else if (name == "uris") uris = value
                    else if (name == "suites") suites = value
                    else if (name == "enabled") enabled = value
                }
                END { finish() }' "$file"
        done
    } | head -n 1
}

# The first line of a log that names what went wrong, with the lines after it; the log's
# end when no line does.
first_error() {
    local line
    line=$(grep -n -m 1 -E 'CMake Error|[Ee]rror:|^E: |: Failure$|FAILED|Errors while running CTest|command not found' "$1" |
        cut -d: -f1) || true
    if [ -n "$line" ]; then
        sed -n "${line},$((line + 8))p" "$1"
    else
        tail -n 15 "$1"
    fi
}

# CMake's chain of packages not found, each on one line: the last names what is missing
# when a package's own dependency is.
dependency_chain() {
    awk 'BEGIN { RS = "" }
        /could not be found because dependency/ {
            gsub(/[[:space:]]+/, " "); sub(/^ /, "")
            if (!seen[$0]++) print "  " $0
        }' "$1"
}

# =============================================================================================
# Inside: pid 1 of a private mount and pid namespace. Mounts made here are never seen by the
# host, and every process started here ends when this one does.

root="" step="" step_log="" failure="" step_pid="" app_pid="" tarball_partial=""

# A command in the root, in the environment a new user's shell would give it.
in_root() {
    in_root_command=(chroot "$root" /usr/bin/env -i HOME=$home_in_root LANG=C.UTF-8 TERM=dumb
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@")
}

# run_step NAME LOG COMMAND...: in its own process group, so that it can be ended.
run_step() {
    step=$1 step_log=$2
    local status=0 started=$SECONDS
    shift 2
    say "$step"
    setsid "$@" >"$step_log" 2>&1 </dev/null &
    step_pid=$!
    wait "$step_pid" || status=$?
    step_pid=""
    ((status != 0)) || say "    done in $((SECONDS - started)) s"
    return "$status"
}

# The process group that $1 leads, gently and then firmly.
end_group() {
    local pid=$1 i
    kill -TERM -- "-$pid" 2>/dev/null || return 0
    for i in $(seq 1 20); do
        kill -0 -- "-$pid" 2>/dev/null || return 0
        sleep 0.5
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
}

# The state letter of process $1 (R, S, Z …), nothing when it is gone.
process_state() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    echo "${stat%% *}"
}

# The run command has become the application, and the application has not ended.
app_running() {
    [ "$(cat "/proc/$app_pid/comm" 2>/dev/null)" = quorlin ] &&
        [ "$(process_state "$app_pid")" != Z ]
}

run_ended() {
    local state
    state=$(process_state "$app_pid")
    [ -z "$state" ] || [ "$state" = Z ]
}

# The root's downloaded packages go to the cache for the next run.
keep_downloads() {
    local archives=$root/var/cache/apt/archives
    compgen -G "$archives/*.deb" >/dev/null || return 0
    mkdir -p "$cache/debs"
    cp -n --link "$archives"/*.deb "$cache/debs/" 2>/dev/null || cp -n "$archives"/*.deb "$cache/debs/"
}

clean_inside() {
    local status=$? point chain
    trap - EXIT INT TERM
    [ -n "$app_pid" ] && end_group "$app_pid"
    [ -n "$step_pid" ] && end_group "$step_pid"
    if ((status == 130 || status == 143)); then
        say "interrupted at step: $step"
    elif ((status != 0)) && [ -n "$step" ]; then
        say "FAILED at step: $step"
        [ -z "$failure" ] || echo "$failure"
        if [ -n "$step_log" ] && [ -s "$step_log" ]; then
            mkdir -p "$cache"
            cp "$step_log" "$cache/last-failure.log"
            echo "---- first error ----"
            first_error "$step_log"
            chain=$(dependency_chain "$step_log")
            [ -z "$chain" ] || printf -- '---- why, as CMake gives it ----\n%s\n' "$chain"
            echo "---- full log: $cache/last-failure.log ----"
        fi
    fi
    [ -z "$tarball_partial" ] || rm -f -- "$tarball_partial"
    [ -n "$root" ] || exit "$status"
    [ ! -d "$root/var/cache/apt/archives" ] || keep_downloads
    for point in $(mounts_under "$root"); do
        umount "$point" 2>/dev/null || umount -l "$point"
    done
    if [ -n "$(mounts_under "$root")" ]; then
        say "still mounted after cleanup:" $(mounts_under "$root")
        exit 1
    fi
    exit "$status"
}

make_or_unpack_root() {
    local codename=$1 mirror=$2 tarball point
    mkdir -p "$cache"
    tarball=$cache/$codename-$(dpkg --print-architecture)-minbase.tar.gz
    if [ -f "$tarball" ]; then
        run_step "unpacking the bare $codename root" "$root.unpack.log" \
            tar --numeric-owner -xpzf "$tarball" -C "$root"
        return
    fi
    run_step "making a bare $codename root from $mirror (debootstrap, minbase)" \
        "$root.debootstrap.log" debootstrap --variant=minbase "$codename" "$root" "$mirror"
    # Whatever debootstrap left mounted, and the packages it installed from, stay out of
    # the tarball: a bare system keeps neither.
    for point in $(mounts_under "$root"); do umount "$point"; done
    rm -f "$root"/var/cache/apt/archives/*.deb
    # Written under a name of its own and renamed whole, so that a check running at the same
    # time never unpacks half a tarball.
    tarball_partial=$(mktemp "$tarball.XXXXXX")
    run_step "caching the bare root as $tarball" "$root.tarball.log" \
        tar --numeric-owner -czf "$tarball_partial" -C "$root" .
    mv "$tarball_partial" "$tarball"
    tarball_partial=""
}

prepare_root() {
    local repo=$1 commit=$2
    step="preparing the root" step_log="" failure=""
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    if compgen -G "$cache/debs/*.deb" >/dev/null; then
        cp -n --link "$cache"/debs/*.deb "$root/var/cache/apt/archives/" 2>/dev/null ||
            cp -n "$cache"/debs/*.deb "$root/var/cache/apt/archives/"
    fi
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    # apt opens a terminal for its log; without one it prints an "E:" line that is not
    # the failure.
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
    run_step "cloning commit $commit" "$root.clone.log" \
        bash -c 'git clone --quiet --no-hardlinks --no-checkout "$1" "$2" &&
                 git -C "$2" checkout --quiet --detach "$3"' \
        clone "$repo" "$root$clone_in_root" "$commit"
}

run_test_command() {
    in_root bash -c "cd $clone_in_root && scripts/test.sh"
    run_step "the test command: scripts/test.sh" "$root.test.log" "${in_root_command[@]}"
    tail -n 3 "$root.test.log" | sed 's/^/    /'
}

# The run command builds what is out of date and execs the application, which must get
# there and stay up.
run_run_command() {
    local waited=0 status=0 logged
    step="the run command: scripts/run.sh (offscreen, ${app_seconds} s)" step_log=$root.run.log
    say "$step"
    in_root QT_QPA_PLATFORM=offscreen bash -c "cd $clone_in_root && exec scripts/run.sh"
    setsid "${in_root_command[@]}" >"$step_log" 2>&1 </dev/null &
    app_pid=$!
    until app_running; do
        if run_ended; then
            failure="The run command ended before the application started."
            return 1
        fi
        if ((waited++ >= 600)); then
            failure="The application did not start within 10 minutes."
            return 1
        fi
        sleep 1
    done
    sleep "$app_seconds" &
    wait $!
    if ! app_running; then
        wait "$app_pid" || status=$?
        failure="The application ended within ${app_seconds} s (exit status $status)."
        return 1
    fi
    # A first launch on a fresh machine logs nothing of its own: a line in its log is a
    # failure (perhaps one that waits in an alert for a tap that never comes) or a repair.
    logged=$(grep -E '^[0-9-]+ [0-9:.]+ quorlin\[[0-9]+\] ' "$step_log") || true
    if [ -n "$logged" ]; then
        failure="The application is up but logged: $logged"
        return 1
    fi
    end_group "$app_pid"
    app_pid=""
    say "the application was still running after ${app_seconds} s"
}

# A run that passed leaves in the cache just the packages installed in the root, so that
# versions the mirror has replaced do not pile up.
prune_downloads() {
    local deb installed
    keep_downloads
    installed=$(dpkg-query --admindir="$root/var/lib/dpkg" -W \
        -f='${Package}_${Version}_${Architecture}.deb\n' | sed 's/:/%3a/')
    for deb in "$cache"/debs/*.deb; do
        grep -q -x -F "${deb##*/}" <<<"$installed" || rm -f -- "$deb"
    done
}

inside() {
    local work=$1 repo=$2 commit=$3 codename=$4 mirror=$5
    root=$work/root
    trap clean_inside EXIT
    trap 'exit 143' TERM
    make_or_unpack_root "$codename" "$mirror"
    prepare_root "$repo" "$commit"
    run_test_command
    run_run_command
    prune_downloads
    step=""
}

if [ "${1:-}" = --inside ]; then
    shift
    inside "$@"
    exit 0
fi

# =============================================================================================
# Outside: find the release, the mirror and the commit, then run the check in its namespace.

fail() {
    echo "clean root: $*" >&2
    exit 1
}

cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || fail "must run as root (debootstrap, chroot, mount)"
# A new machine lacks debootstrap: it is installed as the test command installs its packages.
if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
        >/dev/null || fail "debootstrap is missing and could not be installed"
fi
for tool in debootstrap git unshare chroot setsid; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no release codename"
mirror=$(release_mirror "$codename")
[ -n "$mirror" ] || fail "no enabled deb source for $codename in /etc/apt/sources.list{,.d}"
repo=$(git rev-parse --show-toplevel)
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] || say "note: only the commit is checked, not uncommitted changes"

work="" inner_pid=""

clean_outside() {
    local status=$? child
    trap - EXIT INT TERM
    [ -n "$work" ] || exit "$status"
    if [ -n "$inner_pid" ] && kill -0 "$inner_pid" 2>/dev/null; then
        # unshare passes no signal on: end the namespace's first process, and wait for it.
        child=$(cat "/proc/$inner_pid/task/$inner_pid/children" 2>/dev/null) || true
        [ -z "$child" ] || kill -TERM $child 2>/dev/null || true
        wait "$inner_pid" 2>/dev/null || true
    fi
    case $work in
    "$work_prefix"??????) ;;
    *) fail "refusing to delete an unexpected work folder '$work'" ;;
    esac
    if [ -n "$(mounts_under "$work")" ]; then
        fail "not deleting $work, still mounted:" $(mounts_under "$work")
    fi
    rm -rf --one-file-system -- "$work"
    exit "$status"
}
trap clean_outside EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

work=$(mktemp -d "${work_prefix}XXXXXX")
mkdir "$work/root"
started=$SECONDS
say "$codename root for commit $commit (mirror $mirror, cache $cache)"
unshare --mount --pid --fork --mount-proc --propagation private --kill-child \
    bash "$0" --inside "$work" "$repo" "$commit" "$codename" "$mirror" &
inner_pid=$!
wait "$inner_pid"
say "passed in $((SECONDS - started)) s"
