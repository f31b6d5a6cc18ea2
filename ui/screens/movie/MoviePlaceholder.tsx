/** The movie page's shape while its movie loads. */
export function MoviePlaceholder() {
  return <div className="skeleton movie-placeholder" aria-hidden="true" />;
}
