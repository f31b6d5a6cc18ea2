export function AnimeDetailPage() {
  return <h1 className="page-title">Detail anime</h1>;
}
