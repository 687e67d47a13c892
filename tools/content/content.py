"""The tables and texts as the checks see them, and the questions that they all ask."""

from collections import defaultdict
from pathlib import Path

from sources import Faults, read_rows, read_texts


class Content:
    def __init__(self, source, generated):
        self.faults = Faults()
        self.texts = read_texts([source / "text", generated / "text"], self.faults)
        self.tables = defaultdict(dict)
        for folder in (source / "tables", generated / "tables"):
            for path in sorted(Path(folder).glob("*.csv")):
                for row in read_rows(path, self.faults):
                    # A table without an id column is keyed by its first one (a group, a stage).
                    key = row.get("ID") or row.get("id") or next(iter(row.values()))
                    self.tables[path.name.split(".")[0]][key] = row

    def rows(self, table, **cells):
        """The table's rows in packed order; with cells given, only the rows that hold them."""
        return [row for row in self.tables[table].values()
                if all((row[column] or "0") == str(value) for column, value in cells.items())]

    def find(self, table, key):
        return self.tables[table].get(str(key))

    def expect(self, holds, where, message):
        """`where` is a row, or the name of a table when the fault is a row that is not there."""
        if not holds:
            self.faults.add(getattr(where, "place", where), message)
        return holds

    def need(self, table, key, where="the game"):
        row = self.find(table, key)
        self.expect(row, where, f"needs the row {key} of {table}")
        return row

    def need_text(self, key, where):
        self.expect(key in self.texts, where, f'there is no text "{key}"')
