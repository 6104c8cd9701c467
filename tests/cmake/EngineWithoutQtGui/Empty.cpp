// Nothing: the targets of this project are only configured.
