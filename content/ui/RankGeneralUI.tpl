{
 "name": "RankGeneralUI",
 "position": [
  0,
  0,
  0
 ],
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1300,
       "height": 960,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      420,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Leaderboard",
       "width": 400,
       "height": 32
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      620,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 70,
       "height": 70,
       "atlas": "CommonAtlas",
       "spriteName": "Button"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "RankContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "RankListContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TitleBody",
       "position": [
        0,
        300,
        0
       ],
       "children": [
        {
         "name": "TitleLabel1",
         "position": [
          -520,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        },
        {
         "name": "TitleLabel2",
         "position": [
          -220,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        },
        {
         "name": "TitleLabel3",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        },
        {
         "name": "TitleLabel4",
         "position": [
          380,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "RankScrollView",
       "position": [
        0,
        -101.9,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 31,
         "clipping": "SoftClip",
         "clipCenter": [
          0,
          -14
         ],
         "clipSize": [
          1220,
          560
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          0,
          180,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellHeight": 96,
           "cellWidth": 1200,
           "sorting": "None"
          }
         ]
        },
        {
         "name": "RankItem",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 90,
           "atlas": "UI6Atlas",
           "spriteName": "RankUI_ItemBg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RankWidget",
           "position": [
            -520,
            0,
            0
           ],
           "children": [
            {
             "name": "BgSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 50,
               "atlas": "UI6Atlas",
               "spriteName": "RankUI_NumBg"
              }
             ]
            },
            {
             "name": "RankLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 32
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 70,
               "atlas": "UI6Atlas"
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -250,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 32
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 32
            }
           ]
          },
          {
           "name": "ValueBody",
           "position": [
            400,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "Icon",
             "position": [
              -60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "atlas": "UI6Atlas"
              }
             ]
            },
            {
             "name": "Value",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 32
              }
             ]
            }
           ]
          },
          {
           "name": "PvpLeagueBody",
           "position": [
            400,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "Icon",
             "position": [
              -60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "atlas": "Pvp3Atals"
              }
             ]
            },
            {
             "name": "Name",
             "position": [
              20,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 30,
               "atlas": "Pvp3Atals"
              }
             ]
            },
            {
             "name": "PlayerStarContainer",
             "position": [
              -40,
              -30,
              0
             ],
             "active": false,
             "children": [
              {
               "name": "EnableStarContainer",
               "position": [
                0,
                0,
                0
               ],
               "children": [
                {
                 "name": "StarBgSprite1",
                 "position": [
                  30,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "StarBg"
                  }
                 ]
                },
                {
                 "name": "StarSprite1",
                 "position": [
                  30,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "Star"
                  }
                 ]
                },
                {
                 "name": "StarBgSprite2",
                 "position": [
                  60,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "StarBg"
                  }
                 ]
                },
                {
                 "name": "StarSprite2",
                 "position": [
                  60,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "Star"
                  }
                 ]
                },
                {
                 "name": "StarBgSprite3",
                 "position": [
                  90,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "StarBg"
                  }
                 ]
                },
                {
                 "name": "StarSprite3",
                 "position": [
                  90,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "Star"
                  }
                 ]
                },
                {
                 "name": "StarBgSprite4",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "StarBg"
                  }
                 ]
                },
                {
                 "name": "StarSprite4",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "Star"
                  }
                 ]
                },
                {
                 "name": "StarBgSprite5",
                 "position": [
                  150,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "StarBg"
                  }
                 ]
                },
                {
                 "name": "StarSprite5",
                 "position": [
                  150,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 26,
                   "height": 26,
                   "atlas": "UI3Atlas",
                   "spriteName": "Star"
                  }
                 ]
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ConsortiaBody",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "ConsortiaIcon",
             "position": [
              -400,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "atlas": "Consortia2Atlas"
              }
             ]
            },
            {
             "name": "ConsortiaLevel",
             "position": [
              180,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PlayerRankContainer",
     "position": [
      0,
      -420,
      0
     ],
     "children": [
      {
       "name": "RankItem",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 1200,
         "height": 90,
         "atlas": "UI6Atlas",
         "spriteName": "RankUI_ItemBg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "RankWidget",
         "position": [
          -520,
          0,
          0
         ],
         "children": [
          {
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 50,
             "atlas": "UI6Atlas",
             "spriteName": "RankUI_NumBg"
            }
           ]
          },
          {
           "name": "RankLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 32
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70,
             "atlas": "UI6Atlas"
            }
           ]
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -250,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 32
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          50,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        },
        {
         "name": "ValueBody",
         "position": [
          400,
          0,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Icon",
           "position": [
            -60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "atlas": "UI6Atlas"
            }
           ]
          },
          {
           "name": "Value",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "PvpLeagueBody",
         "position": [
          400,
          0,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Icon",
           "position": [
            -60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Pvp3Atals"
            }
           ]
          },
          {
           "name": "Name",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 30,
             "atlas": "Pvp3Atals"
            }
           ]
          },
          {
           "name": "PlayerStarContainer",
           "position": [
            -40,
            -30,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "EnableStarContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "StarBgSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ConsortiaBody",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "ConsortiaIcon",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Consortia2Atlas"
            }
           ]
          },
          {
           "name": "ConsortiaLevel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ConsortiaRankContainer",
   "position": [
    0,
    0,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "RankListContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RankScrollView",
       "position": [
        0,
        -101.9,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 32,
         "clipping": "SoftClip",
         "clipCenter": [
          0,
          -14
         ],
         "clipSize": [
          1220,
          560
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          0,
          180,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellHeight": 96,
           "cellWidth": 1200,
           "sorting": "None"
          }
         ]
        },
        {
         "name": "RankItem",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 90,
           "atlas": "UI6Atlas",
           "spriteName": "RankUI_ItemBg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RankWidget",
           "position": [
            -520,
            0,
            0
           ],
           "children": [
            {
             "name": "BgSprite1",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 70,
               "atlas": "UI6Atlas",
               "spriteName": "RankUI_Head1_Bg3"
              }
             ]
            },
            {
             "name": "BgSprite2",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 70,
               "atlas": "UI6Atlas",
               "spriteName": "RankUI_Head2_Bg3"
              }
             ]
            },
            {
             "name": "BgSprite3",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 70,
               "atlas": "UI6Atlas",
               "spriteName": "RankUI_Head3_Bg3"
              }
             ]
            },
            {
             "name": "BgSprite4",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 70,
               "height": 50,
               "atlas": "UI6Atlas",
               "spriteName": "RankUI_NumBg"
              }
             ],
             "children": [
              {
               "name": "RankLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 32
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ConsortiaNameLabel",
           "position": [
            -250,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 32
            }
           ],
           "children": [
            {
             "name": "Sprite",
             "position": [
              -160,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 50,
               "height": 50,
               "atlas": "Consortia2Atlas"
              }
             ]
            }
           ]
          },
          {
           "name": "LeaderNameLabel",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 32
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            250,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          },
          {
           "name": "PrestigeLabel",
           "position": [
            450,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PlayerConsortiaRankContainer",
     "position": [
      0,
      -420,
      0
     ],
     "children": [
      {
       "name": "NoneLabel",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UILabel",
         "text": "No guild",
         "width": 300,
         "height": 32
        }
       ]
      },
      {
       "name": "RankItem",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 1200,
         "height": 90,
         "atlas": "UI6Atlas",
         "spriteName": "RankUI_ItemBg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "RankWidget",
         "position": [
          -520,
          0,
          0
         ],
         "children": [
          {
           "name": "BgSprite1",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70,
             "atlas": "UI6Atlas",
             "spriteName": "RankUI_Head1_Bg3"
            }
           ]
          },
          {
           "name": "BgSprite2",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70,
             "atlas": "UI6Atlas",
             "spriteName": "RankUI_Head2_Bg3"
            }
           ]
          },
          {
           "name": "BgSprite3",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70,
             "atlas": "UI6Atlas",
             "spriteName": "RankUI_Head3_Bg3"
            }
           ]
          },
          {
           "name": "BgSprite4",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 50,
             "atlas": "UI6Atlas",
             "spriteName": "RankUI_NumBg"
            }
           ],
           "children": [
            {
             "name": "RankLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ConsortiaNameLabel",
         "position": [
          -250,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "Sprite",
           "position": [
            -160,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "atlas": "Consortia2Atlas"
            }
           ]
          }
         ]
        },
        {
         "name": "LeaderNameLabel",
         "position": [
          50,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 32
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          250,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 32
          }
         ]
        },
        {
         "name": "PrestigeLabel",
         "position": [
          450,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 32
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
