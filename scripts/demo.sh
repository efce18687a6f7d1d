# start_demo_server PRESET FOLDER: starts the demo server, which lives until the calling script ends, and waits for it
# to write FOLDER/zor.conf. Leaves its process id in demo_server.
start_demo_server() {
    mkdir -p "$2"
    rm -f "$2/zor.conf"
    "build/$1/bin/zor-demo-server" --root demo/data --port 0 --write-config "$2/zor.conf" &
    demo_server=$!
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    until [[ -s $2/zor.conf ]]; do
        kill -0 "$demo_server"
        sleep 0.05
    done
}
