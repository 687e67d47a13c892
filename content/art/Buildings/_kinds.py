"""Every kind of building, by its id."""

from . import _crafts, _defences, _trades  # noqa: F401 (they draw the kinds)
from ._site import KINDS

__all__ = ["KINDS"]
