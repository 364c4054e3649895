{
 "name": "HatchSelectPetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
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
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      560,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 3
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
   "name": "PetTeamContainer",
   "position": [
    0,
    380,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -290,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "PetButton2",
         "position": [
          -180,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "PetButton3",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "PetButton4",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "PetButton5",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "PetButton6",
         "position": [
          260,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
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
   "name": "PetComputerContainer",
   "position": [
    -300,
    -60,
    0
   ],
   "children": [
    {
     "name": "SortTitleLabel",
     "position": [
      0,
      200,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
         "depth": 3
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
         "name": "SortLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "Container",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 200,
         "depth": 5
        }
       ],
       "children": [
        {
         "name": "SortButton1",
         "position": [
          0,
          -55,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton2",
         "position": [
          0,
          -110,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton3",
         "position": [
          0,
          -165,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
     "name": "PetScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 41
      },
      {
       "type": "UIScrollView"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -200,
        150,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 5
        }
       ],
       "children": [
        {
         "name": "PetButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 3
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
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "PetSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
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
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3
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
   "name": "PetMainInfoContainer",
   "position": [
    350,
    100,
    0
   ],
   "children": [
    {
     "name": "PetDetailButton",
     "position": [
      150,
      200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 50,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "TipButton",
     "position": [
      230,
      200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "PetTopContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "LvLabel",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 22,
         "width": 200,
         "height": 30,
         "depth": 4
        }
       ]
      },
      {
       "name": "SexSprite",
       "position": [
        120,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "CharacterButton",
       "position": [
        0,
        -40,
        0
       ],
       "children": [
        {
         "name": "CharacterLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 4
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          90,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "PetTexture",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 280,
         "height": 280,
         "depth": 2
        },
        {
         "type": "UICollider"
        }
       ]
      },
      {
       "name": "CarryItemButton",
       "position": [
        -200,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 3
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
         "name": "NewSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "depth": 4
          }
         ]
        },
        {
         "name": "RwdItemWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "CharactersticInfoContainer",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 360,
         "height": 120
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 1920,
           "height": 1080,
           "depth": -1
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "InfoLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22,
           "supportEncoding": true
          }
         ]
        }
       ]
      },
      {
       "name": "StarContainer",
       "position": [
        0,
        -70,
        0
       ],
       "children": [
        {
         "name": "StarSprite1",
         "position": [
          -75,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "StarSprite2",
         "position": [
          -45,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "StarSprite3",
         "position": [
          -15,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "StarSprite4",
         "position": [
          15,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "StarSprite5",
         "position": [
          45,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "StarSprite6",
         "position": [
          75,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 26,
           "height": 26,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetDownContainer",
     "position": [
      0,
      -120,
      0
     ],
     "children": [
      {
       "name": "HpWidget",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "HpProgressBar",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ],
         "components": [
          {
           "type": "UIProgressBar"
          }
         ]
        }
       ]
      },
      {
       "name": "EggGroupWidget",
       "position": [
        0,
        -40,
        0
       ],
       "children": [
        {
         "name": "EggGroupLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "AbilityContainer",
       "position": [
        0,
        -80,
        0
       ],
       "children": [
        {
         "name": "AbilityButton",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "NewLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          110,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ExpWidget",
       "position": [
        0,
        -20,
        0
       ],
       "children": [
        {
         "name": "ExpProgressBar",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIProgressBar"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "AttrContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "depth": 3,
           "atlas": "CommonAtlas"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          160,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "depth": 3,
           "atlas": "CommonAtlas"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "AbilityMoreInfoContainer",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 420,
         "height": 200
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 1920,
           "height": 1080,
           "depth": -1
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "PetAbilityContainer",
         "children": [
          {
           "name": "AbilityNameLabel",
           "position": [
            0,
            60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "AbilityLabel",
           "position": [
            0,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "fontSize": 22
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
   "name": "PetDetailContainer",
   "position": [
    350,
    -200,
    0
   ],
   "children": [
    {
     "name": "PetAttrContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "ValueContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "AttrTitleLabel1",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel2",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel3",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel4",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel5",
         "position": [
          0,
          -150,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel6",
         "position": [
          0,
          -180,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 20,
           "width": 100,
           "height": 28,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            180,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 22,
             "width": 200,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "Container",
         "position": [
          120,
          120,
          0
         ],
         "children": [
          {
           "name": "InfoButton",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 36,
             "height": 36,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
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
             "name": "Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "?",
               "width": 20,
               "height": 30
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
       "name": "AttrMoreInfoContainer",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 480,
         "height": 360
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 1920,
           "height": 1080,
           "depth": -1
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AttrContainer",
         "children": [
          {
           "name": "AttrContainer1",
           "position": [
            0,
            105,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer2",
           "position": [
            0,
            60,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer3",
           "position": [
            0,
            15,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer4",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer5",
           "position": [
            0,
            -75,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer6",
           "position": [
            0,
            -120,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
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
     ]
    },
    {
     "name": "PetSkillContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "SkillScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 42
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
          0,
          0
         ],
         "children": [
          {
           "name": "Skill1Container",
           "position": [
            0,
            -50,
            0
           ],
           "children": [
            {
             "name": "SkillWidget",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "PPSprite",
               "position": [
                0,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 22,
                   "width": 200,
                   "height": 30,
                   "depth": 4
                  }
                 ]
                }
               ]
              },
              {
               "name": "CategorySprite",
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
                 "depth": 3
                }
               ]
              },
              {
               "name": "AttrLabel",
               "position": [
                0,
                -30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "BgContainer",
               "position": [
                0,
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
                   "width": 300,
                   "height": 60,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "AttrBgSprite",
                 "position": [
                  -100,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 40,
                   "height": 40,
                   "depth": 3
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "PowerTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "PowerLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "HitRateTitleLabel",
             "position": [
              0,
              -30,
              0
             ],
             "children": [
              {
               "name": "HitRateLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "SkillDescLabel",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "fontSize": 22,
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "Skill2Container",
           "position": [
            0,
            -100,
            0
           ],
           "children": [
            {
             "name": "SkillWidget",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "PPSprite",
               "position": [
                0,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 22,
                   "width": 200,
                   "height": 30,
                   "depth": 4
                  }
                 ]
                }
               ]
              },
              {
               "name": "CategorySprite",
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
                 "depth": 3
                }
               ]
              },
              {
               "name": "AttrLabel",
               "position": [
                0,
                -30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "BgContainer",
               "position": [
                0,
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
                   "width": 300,
                   "height": 60,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "AttrBgSprite",
                 "position": [
                  -100,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 40,
                   "height": 40,
                   "depth": 3
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "PowerTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "PowerLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "HitRateTitleLabel",
             "position": [
              0,
              -30,
              0
             ],
             "children": [
              {
               "name": "HitRateLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "SkillDescLabel",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "fontSize": 22,
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "Skill3Container",
           "position": [
            0,
            -150,
            0
           ],
           "children": [
            {
             "name": "SkillWidget",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "PPSprite",
               "position": [
                0,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 22,
                   "width": 200,
                   "height": 30,
                   "depth": 4
                  }
                 ]
                }
               ]
              },
              {
               "name": "CategorySprite",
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
                 "depth": 3
                }
               ]
              },
              {
               "name": "AttrLabel",
               "position": [
                0,
                -30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "BgContainer",
               "position": [
                0,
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
                   "width": 300,
                   "height": 60,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "AttrBgSprite",
                 "position": [
                  -100,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 40,
                   "height": 40,
                   "depth": 3
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "PowerTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "PowerLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "HitRateTitleLabel",
             "position": [
              0,
              -30,
              0
             ],
             "children": [
              {
               "name": "HitRateLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "SkillDescLabel",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "fontSize": 22,
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "Skill4Container",
           "position": [
            0,
            -200,
            0
           ],
           "children": [
            {
             "name": "SkillWidget",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "PPSprite",
               "position": [
                0,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
                 "position": [
                  120,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 22,
                   "width": 200,
                   "height": 30,
                   "depth": 4
                  }
                 ]
                }
               ]
              },
              {
               "name": "CategorySprite",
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
                 "depth": 3
                }
               ]
              },
              {
               "name": "AttrLabel",
               "position": [
                0,
                -30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              },
              {
               "name": "BgContainer",
               "position": [
                0,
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
                   "width": 300,
                   "height": 60,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "AttrBgSprite",
                 "position": [
                  -100,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 40,
                   "height": 40,
                   "depth": 3
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "PowerTitleLabel",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "PowerLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "HitRateTitleLabel",
             "position": [
              0,
              -30,
              0
             ],
             "children": [
              {
               "name": "HitRateLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 22,
                 "width": 200,
                 "height": 30,
                 "depth": 4
                }
               ]
              }
             ]
            },
            {
             "name": "SkillDescLabel",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "fontSize": 22,
               "width": 200,
               "height": 30,
               "depth": 4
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
   ]
  },
  {
   "name": "HatchButton",
   "position": [
    350,
    -400,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "depth": 3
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
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Hatch",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  }
 ]
}