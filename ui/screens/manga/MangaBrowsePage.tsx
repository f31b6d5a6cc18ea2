export function MangaBrowsePage() {
  return <h1 className="page-title">Komik</h1>;
}
