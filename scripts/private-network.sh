# Sourced first by scripts that start the app: runs the script again in a
# network namespace of its own (as root, or as a user where user
# namespaces are allowed). The app's single-instance claim is a socket in
# the abstract namespace of the machine's network stack, which a copy the
# user has open, or another test run, would otherwise share. Where neither
# is possible the script runs as it is, and no other copy may run.
if [ -z "${KAVO_PRIVATE_NETWORK:-}" ]; then
    export KAVO_PRIVATE_NETWORK=1
    if unshare --net true 2>/dev/null; then
        exec unshare --net "$BASH" "$0" "$@"
    elif unshare --map-root-user --net true 2>/dev/null; then
        exec unshare --map-root-user --net "$BASH" "$0" "$@"
    fi
fi
