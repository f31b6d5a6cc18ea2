export function MangaDetailPage() {
  return <h1 className="page-title">Detail komik</h1>;
}
