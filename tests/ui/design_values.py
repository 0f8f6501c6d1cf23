"""The design values that the build writes into design-values.sh, read as the shell scripts read
them, for the test players."""
import subprocess


def design_values(path, *names):
    """The values of the named variables, in order."""
    script = 'source "$1"; shift; for name; do printf "%s\\0" "${!name?}"; done'
    out = subprocess.run(["bash", "-c", script, "bash", path, *names], check=True,
                         capture_output=True, encoding="utf-8").stdout
    return out.split("\0")[:-1]
