# Shared by scripts/run and scripts/test (sourced, not run).

VELORIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What a Debian 12 machine needs to build, test and run the desk.
VELORIX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libxkbcommon-dev
  libgtest-dev libbenchmark-dev clang
  libftdi1-dev
  # The AddressSanitizer and UndefinedBehaviorSanitizer runtimes of g++ 12,
  # for scripts/test's sanitizer build (g++ brings them; named here so they stay).
  libasan8 libubsan1
  ola libola-dev
  xvfb xauth fonts-dejavu-core
  # desktop-file-validate, for the check of the installed desktop entry.
  desktop-file-utils
  # The renderer's first choice for the design's sans-serif (Arial metrics).
  fonts-liberation2
)

# Installs the packages that are missing; does nothing (and runs no
# apt-get) when all of them are there.
velorix_install_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "warning: no dpkg-query here; not checking packages (needs: ${VELORIX_PACKAGES[*]})" >&2
    return 0
  fi
  local missing=() pkg
  for pkg in "${VELORIX_PACKAGES[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)" != "install ok installed" ]]; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: missing packages (${missing[*]}) and no sudo to install them; run as root" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

velorix_has_display() {
  [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]
}
