import QtQuick

// Never shown. The start-up loads it to bring the remote media into the cache.
Item {}
