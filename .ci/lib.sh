# What the checks of .ci/ share; each sources it.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive CTEST_OUTPUT_ON_FAILURE=1

# The answer of a program whose input ends before a word.
not_found='a palavra digitada não foi encontrada.'

fail() {
    echo "$*" >&2
    exit 1
}

# The Debian packages named, those not installed yet installed, for a
# script that runs alone too.
install_missing() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0
    apt-get -o DPkg::Lock::Timeout=900 update
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
}

# A fresh clone of the commit checked out, at $1.
clone_to() {
    git clone --quiet --no-checkout . "$1"
    git -C "$1" checkout --quiet --detach "$(git rev-parse HEAD)"
}

# A line of README.md that CI runs as it stands there.
readme_line() {
    grep -Fqx -- "$1" README.md || fail "README.md no longer shows: $1"
}

# The libraries a program needs, as `readelf -d` shows them, sorted: libc
# alone, and on arm64 also the dynamic loader, which holds the stack
# protector's canary (__stack_chk_guard) there.
needs_libc_alone() {
    local arch=$1 program=$2 needed wanted
    case $arch in
        amd64) wanted="libc.so.6" ;;
        arm64) wanted="ld-linux-aarch64.so.1 libc.so.6" ;;
        *) fail "no NEEDED list known for $arch" ;;
    esac
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | xargs)
    echo "NEEDED: $needed"
    [[ $needed == "$wanted" ]] || fail "$program needs more than $wanted"
}

# Lintian as the package must pass it: no error, no warning, every tag shown.
lint_package() {
    lintian --fail-on error,warning --info --display-info --pedantic --display-experimental \
        --tag-display-limit=0 "$@"
}
