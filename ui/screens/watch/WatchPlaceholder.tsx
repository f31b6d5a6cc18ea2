/** The watch page's shape while its episode loads. */
export function WatchPlaceholder() {
  return (
    <div className="watch-layout" aria-hidden="true">
      <div className="skeleton watch-placeholder__player" />
      <div className="skeleton watch-placeholder__side" />
    </div>
  );
}
