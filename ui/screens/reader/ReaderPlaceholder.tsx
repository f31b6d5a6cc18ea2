/** A chapter's shape while its pages load. */
export function ChapterPlaceholder() {
  return (
    <div aria-hidden="true">
      <div className="skeleton reader__title-bar" />
      <div className="skeleton reader__strip-block" />
    </div>
  );
}

/** The reader as it stands before its chapter is known. */
export function ReaderPlaceholder() {
  return (
    <div className="reader">
      <ChapterPlaceholder />
    </div>
  );
}
